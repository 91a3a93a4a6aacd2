// Reads the PNGs chromium's screenshots are (8-bit greyscale, RGB or RGBA, not interlaced)
// into RGBA pixels, so that the tests can look at what the page showed.
"use strict";
const zlib = require("node:zlib");

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const CHANNELS = { 0: 1, 2: 3, 4: 2, 6: 4 };

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

function unfilter(raw, width, height, bpp) {
  const stride = width * bpp;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = out.subarray(y * stride, (y + 1) * stride);
    const prev = y > 0 ? out.subarray((y - 1) * stride, y * stride) : null;
    for (let x = 0; x < stride; x++) {
      const left = x >= bpp ? row[x - bpp] : 0;
      const up = prev ? prev[x] : 0;
      const upLeft = prev && x >= bpp ? prev[x - bpp] : 0;
      let value;
      switch (filter) {
        case 0: value = line[x]; break;
        case 1: value = line[x] + left; break;
        case 2: value = line[x] + up; break;
        case 3: value = line[x] + ((left + up) >> 1); break;
        case 4: value = line[x] + paeth(left, up, upLeft); break;
        default: throw new Error(`PNG row ${y} has an unknown filter ${filter}`);
      }
      row[x] = value & 0xff;
    }
  }
  return out;
}

// { width, height, data: RGBA bytes row by row }
function decodePng(buffer) {
  if (!buffer.subarray(0, 8).equals(SIGNATURE)) throw new Error("not a PNG");
  let offset = 8, width = 0, height = 0, depth = 0, type = 0, interlace = 0;
  const chunks = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const kind = buffer.toString("latin1", offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (kind === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      type = body[9];
      interlace = body[12];
    } else if (kind === "IDAT") {
      chunks.push(body);
    } else if (kind === "IEND") {
      break;
    }
    offset += 12 + length;
  }
  if (depth !== 8 || !(type in CHANNELS) || interlace !== 0) {
    throw new Error(`unsupported PNG: depth ${depth}, colour type ${type}, interlace ${interlace}`);
  }
  const bpp = CHANNELS[type];
  const pixels = unfilter(zlib.inflateSync(Buffer.concat(chunks)), width, height, bpp);
  const data = Buffer.alloc(width * height * 4);
  for (let i = 0, j = 0; i < width * height; i++, j += bpp) {
    const grey = bpp <= 2;
    data[i * 4] = pixels[j];
    data[i * 4 + 1] = grey ? pixels[j] : pixels[j + 1];
    data[i * 4 + 2] = grey ? pixels[j] : pixels[j + 2];
    data[i * 4 + 3] = bpp === 4 ? pixels[j + 3] : bpp === 2 ? pixels[j + 1] : 255;
  }
  return { width, height, data };
}

module.exports = { decodePng };

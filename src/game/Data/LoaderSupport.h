#pragma once
// Shared reading and checking of the JSON content files. The helpers take the JSON type as
// a template parameter, so this header stays free of the JSON library and only the loader
// sources, which instantiate them, pay for it.
//
// Every complaint names the file, the JSON pointer of the value and a readable name of the
// entry, e.g.
//   teams.json: at "/Teams/0/Players/4/Ratings": team 'Harbour Rovers' player 4: missing
//   rating 'Speed'

#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/ContentError.h"
#include "engine/core/Math.h"
#include "game/Data/Appearance.h"
#include "game/Utilities/EnumNames.h"

namespace content {

// The whole file as text; a file that cannot be read is a content error of that file.
std::string ReadTextFile(const std::string& path);

inline std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

inline std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Where a value sits: the file, its JSON pointer and the entry it belongs to.
struct Place {
    std::string file;
    std::string pointer;
    std::string entry;

    Place At(const std::string& key) const { return {file, pointer + "/" + key, entry}; }
    Place At(std::size_t index) const { return At(std::to_string(index)); }
    Place Entry(std::string newEntry) const { return {file, pointer, std::move(newEntry)}; }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw engine::ContentError(file, pointer, entry.empty() ? problem : entry + ": " + problem);
    }
};

// Parses "#RRGGBB" / "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with components in [0, 1].
template <class J>
Color ReadColor(const J& value, const Place& place, const std::string& what) {
    auto hexDigit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (value.is_string()) {
        const std::string text = value.template get<std::string>();
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
            float channels[4] = {1, 1, 1, 1};
            bool ok = true;
            for (std::size_t c = 0; c < (text.size() - 1) / 2; ++c) {
                const int hi = hexDigit(text[1 + 2 * c]);
                const int lo = hexDigit(text[2 + 2 * c]);
                if (hi < 0 || lo < 0)
                    ok = false;
                else
                    channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) return {channels[0], channels[1], channels[2], channels[3]};
        }
    } else if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        float channels[4] = {1, 1, 1, 1};
        bool ok = true;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) {
                ok = false;
                break;
            }
            const double v = value[i].template get<double>();
            if (v < 0.0 || v > 1.0) ok = false;
            channels[i] = static_cast<float>(v);
        }
        if (ok) return {channels[0], channels[1], channels[2], channels[3]};
    }
    place.Fail(what + " must be a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)] in 0 to 1");
}

// Reads the members of one JSON object. Each member may be read once by name; Finish()
// rejects the members nobody read, so a misspelt name does not pass silently.
template <class J>
class ObjectReader {
public:
    // word names the members in messages: "field", "rating", ...
    ObjectReader(const J& value, Place place, std::string word = "field")
        : value_(value), place_(std::move(place)), word_(std::move(word)) {
        if (!value_.is_object()) place_.Fail("expected an object");
    }

    const Place& place() const { return place_; }
    Place PlaceOf(const std::string& key) const { return place_.At(key); }
    bool Has(const std::string& key) const { return value_.find(key) != value_.end(); }

    const J* Optional(const std::string& key) {
        auto it = value_.find(key);
        if (it == value_.end()) return nullptr;
        used_.insert(key);
        return &*it;
    }
    const J& Required(const std::string& key) {
        const J* v = Optional(key);
        if (!v) place_.Fail("missing " + word_ + " " + Quoted(key));
        return *v;
    }

    float Float(const std::string& key, float min, float max) { return CheckFloat(key, Required(key), min, max); }
    // A missing member gives fallback.
    float Float(const std::string& key, float min, float max, float fallback) {
        const J* v = Optional(key);
        return v ? CheckFloat(key, *v, min, max) : fallback;
    }
    std::int32_t Int(const std::string& key, std::int64_t min, std::int64_t max) {
        const J& v = Required(key);
        if (!v.is_number_integer()) PlaceOf(key).Fail(Name(key) + " must be a whole number");
        const std::int64_t n = v.template get<std::int64_t>();
        if (n < min || n > max)
            PlaceOf(key).Fail(Name(key) + " is " + std::to_string(n) + ", expected " + std::to_string(min) + " to " +
                              std::to_string(max));
        return static_cast<std::int32_t>(n);
    }
    bool Bool(const std::string& key) {
        const J& v = Required(key);
        if (!v.is_boolean()) PlaceOf(key).Fail(Name(key) + " must be true or false");
        return v.template get<bool>();
    }
    bool Bool(const std::string& key, bool fallback) { return Has(key) ? Bool(key) : fallback; }
    std::string String(const std::string& key, bool allowEmpty = false) {
        const J& v = Required(key);
        if (!v.is_string()) PlaceOf(key).Fail(Name(key) + " must be text");
        std::string text = v.template get<std::string>();
        if (!allowEmpty && text.empty()) PlaceOf(key).Fail(Name(key) + " must not be empty");
        return text;
    }
    std::string String(const std::string& key, const std::string& fallback) {
        return Has(key) ? String(key, true) : fallback;
    }
    template <class E>
    E Enum(const std::string& key) {
        const J& v = Required(key);
        if (v.is_string())
            if (auto e = EnumFromString<E>(v.template get<std::string>())) return *e;
        std::string known;
        for (std::string_view n : EnumNames<E>::names) known += (known.empty() ? "" : ", ") + std::string(n);
        PlaceOf(key).Fail(Name(key) + " must be one of " + known);
    }
    ::Color Color(const std::string& key) { return ReadColor(Required(key), PlaceOf(key), Name(key)); }
    engine::Vec3 Vec3(const std::string& key) {
        const J& v = Required(key);
        if (v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number())
            return {v[0].template get<float>(), v[1].template get<float>(), v[2].template get<float>()};
        PlaceOf(key).Fail(Name(key) + " must be [x, y, z]");
    }
    const J& Array(const std::string& key) {
        const J& v = Required(key);
        if (!v.is_array()) PlaceOf(key).Fail(Name(key) + " must be a list");
        return v;
    }

    void Finish() const {
        for (auto it = value_.begin(); it != value_.end(); ++it)
            if (!used_.count(it.key())) place_.Fail("unknown " + word_ + " " + Quoted(it.key()));
    }

private:
    std::string Name(const std::string& key) const { return word_ + " " + Quoted(key); }
    float CheckFloat(const std::string& key, const J& v, float min, float max) const {
        if (!v.is_number()) PlaceOf(key).Fail(Name(key) + " must be a number");
        const double d = v.template get<double>();
        if (!(d >= min && d <= max))
            PlaceOf(key).Fail(Name(key) + " is " + Number(d) + ", expected " + Number(min) + " to " + Number(max));
        return static_cast<float>(d);
    }

    const J& value_;
    Place place_;
    std::string word_;
    std::set<std::string> used_;
};

// Reads an image description object: Sprite, Shape, Primary, Secondary, Label.
template <class J>
ImageLook ReadImageLook(const J& value, const Place& place) {
    ObjectReader<J> r(value, place);
    ImageLook look;
    look.Sprite = r.String("Sprite", std::string());
    look.Shape = r.String("Shape");
    look.Primary = r.Color("Primary");
    look.Secondary = r.Has("Secondary") ? r.Color("Secondary") : look.Primary;
    look.Label = r.String("Label", std::string());
    r.Finish();
    return look;
}

// Reads a kit look object: Pattern, Base, Second, Shorts, Socks.
template <class J>
KitLook ReadKitLook(const J& value, const Place& place) {
    ObjectReader<J> r(value, place);
    KitLook look;
    look.Pattern = r.template Enum<KitPatternEnum>("Pattern");
    look.Base = r.Color("Base");
    look.Second = r.Has("Second") ? r.Color("Second") : look.Base;
    look.Shorts = r.Color("Shorts");
    look.Socks = r.Color("Socks");
    r.Finish();
    return look;
}

}  // namespace content

#pragma once
// The match's static surroundings as meshes: the grass with its mowing bands, every line
// marking, the goal frames and nets, the advertising boards and the stands with their
// crowd. Built once per match scene from where the scene puts the pitch and the goals.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "render/Mesh.h"

namespace render {

// The field of play: centred on `centre`, its length along z (goal line to goal line) and
// its width along x (touch line to touch line).
struct PitchLayout {
    glm::vec3 centre{0.0f, 0.0f, 0.0f};
    float length = 90.0f;
    float width = 60.0f;
    float lineWidth = 0.12f;
    float mowingBand = 5.0f;  // length of one mowing band along the pitch
    // How the grass is mown: bands across the pitch, or a chequerboard of bands across
    // and along. The tint multiplies both shades.
    enum class Mowing { Bands, Checks } mowing = Mowing::Bands;
    Rgb grassTint{1.0f, 1.0f, 1.0f};

    float halfLength() const { return length * 0.5f; }
    float halfWidth() const { return width * 0.5f; }
};

// The fixed dimensions of the markings, in metres.
struct MarkingSizes {
    static constexpr float CentreCircleRadius = 9.15f;
    static constexpr float SpotRadius = 0.15f;
    static constexpr float PenaltyAreaDepth = 16.5f;
    static constexpr float PenaltyAreaWidth = 40.3f;
    static constexpr float GoalAreaDepth = 5.5f;
    static constexpr float GoalAreaWidth = 18.32f;
    static constexpr float PenaltySpotDistance = 11.0f;
    static constexpr float PenaltyArcRadius = 9.15f;
    static constexpr float CornerArcRadius = 1.0f;
};

// One goal frame in world space: the four inner corners of the mouth (as the goal's mouth
// points give them) and the direction from the goal line into the pitch.
struct GoalFrameLayout {
    glm::vec3 bottomLeft{-3.66f, 0.0f, 0.0f};
    glm::vec3 bottomRight{3.66f, 0.0f, 0.0f};
    glm::vec3 topLeft{-3.66f, 2.44f, 0.0f};
    glm::vec3 topRight{3.66f, 2.44f, 0.0f};
    glm::vec3 intoPitch{0.0f, 0.0f, 1.0f};
    float postThickness = 0.12f;
    float netDepth = 2.0f;
};

struct StaticGeometry {
    MeshData ground;    // grass, surround and track: drawn first, at ground level
    MeshData markings;  // white paint on the grass (see BuildMarkings)
    MeshData solids;    // goal frames, boards, the stands' walls and roofs
    LineData nets;      // the nets' mesh as thin lines
    TexMeshData crowd;  // the stands' seating decks, painted with CrowdImage()
    // The stand along the touch line the broadcast camera looks from: drawn only for a
    // camera in front of it (the cut-scene's, down on the pitch), never for one inside it.
    MeshData nearSolids;
    TexMeshData nearCrowd;
    float nearStandFrontX = 0.0f;  // world x of its front wall
    float nearSideX = 1.0f;        // +1 or -1: which way is behind it
};

// The light of the match: a sun (the direction towards it, and its colour) and the sky's
// light from everywhere.
glm::vec3 SunDirection();
glm::vec3 SunColour();
glm::vec3 SkyLight();
// Brightness of a surface facing `normal` (either side) in that light.
float SunShade(const glm::vec3& normal);

// Lines as strips on the ground; each piece a polyline (closed for the circle).
struct MarkingPiece {
    std::vector<glm::vec2> points;  // (x, z)
    bool closed = false;
    bool filled = false;  // a spot: a filled disc around points[0] with radius `radius`
    float radius = 0.0f;
};
std::vector<MarkingPiece> PitchMarkings(const PitchLayout& layout);

MeshData BuildGrass(const PitchLayout& layout);
// The paint: each vertex's position is on the centre of its line and its normal holds the
// offset from there to the line's edge (the paint shader widens far lines from it).
MeshData BuildMarkings(const PitchLayout& layout);
void BuildGoal(const GoalFrameLayout& goal, MeshData& solids, LineData& nets);
MeshData BuildBoards(const PitchLayout& layout);
// `nearSideX`: the touch line the camera looks from (+1 or -1 along x); it gets no stand,
// so that nothing stands between the camera and the pitch. The seating decks are sloped
// quads painted with the crowd picture: a few triangles, where seat-by-seat geometry
// would cost a software rasteriser more than the whole match.
void BuildStands(const PitchLayout& layout, float nearSideX, MeshData& solids, TexMeshData& crowd);
// The stand the broadcast camera's side leaves out, built alone.
void BuildNearStand(const PitchLayout& layout, float nearSideX, MeshData& solids, TexMeshData& crowd);
// Where the near stand's front wall stands (world x).
float NearStandFrontX(const PitchLayout& layout, float nearSideX);
// Rows of spectators: each row of seats is kCrowdTexelsPerRow texels high (heads, bodies,
// then the step in front of the next row) and each seat kCrowdTexelsPerSeat texels wide,
// enough for a person to read as one when a camera comes close.
constexpr int kCrowdTexelsPerRow = 12;
constexpr int kCrowdTexelsPerSeat = 4;
constexpr int kCrowdRows = 26;
constexpr int kCrowdSeats = 512;  // along the picture, which repeats
Image CrowdImage(int seats, std::uint32_t seed);

// `withBoards`: the boards round the pitch as part of the static geometry (a scene that
// has boards of its own, with their adverts, leaves them out).
StaticGeometry BuildStaticGeometry(const PitchLayout& layout, const std::vector<GoalFrameLayout>& goals,
                                   float nearSideX, bool withStands = true, bool withBoards = true);

// The grass colours of the two mowing bands (tests look for them).
Rgb GrassLight();
Rgb GrassDark();

}  // namespace render

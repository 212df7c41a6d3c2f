/*
 * Turns ground triangles into a tiled Detour mesh, cuts box obstacles out of it and answers path
 * and nearest-point queries. A build checks its input, rasterizes the ground tile by tile into
 * layers held by a tile cache, makes mesh tiles from those layers, and installs the result only
 * when each step has succeeded. Obstacles are recorded apart from the Detour data, so they can be
 * added before a mesh exists and carry over to the next one. Adding or removing one only notes the
 * change; the tile cache learns of it in PlacePending, which Build and Update run. Without a mesh,
 * queries return an empty path, false or the point they were given.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// WalkableProcess sets this bit on polygons and the query filter in Detour requires it. The two
// must agree, or searches would find no ground at all.
constexpr unsigned short kWalkFlag = 1;
// Layers of ground one above another that a tile may hold.
constexpr int kLayersPerTile = 4;
// A search that uses up these nodes before reaching its end returns the way to the closest polygon
// it found, which FindPath reports as Partial.
constexpr int kMaxSearchNodes = 4096;
// A longer route is cut to its first polygons, so its last one is not the end polygon and FindPath
// treats it as Partial.
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;
// How far from a point its nearest point of the mesh is looked for.
constexpr float kQueryHalfExtents[3] = {2.f, 4.f, 2.f};
// Obstacles stand within this distance of the origin, and are at most twice as big.
constexpr float kMaxCoordinate = 100000.f;
// Tile rebuilds the tile cache does in one Update at most (each call rebuilds one tile).
constexpr int kMaxTileRebuilds = 4096;

// The tile cache keeps its layers as they are: they are small and the copy is fast.
struct CopyCompressor final : dtTileCacheCompressor {
    // A plain copy needs exactly the input's size, so the buffer the tile cache allocates from
    // this answer fits.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Every polygon the tile cache builds is walkable ground.
struct WalkableProcess final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            // Polygons of another area get no flag here, and the filter passes only those that
            // carry kWalkFlag.
            if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA) polyFlags[i] = kWalkFlag;
        }
    }
};

// Passes Recast's errors on to the engine log and drops its progress and warning messages. The
// true given to rcContext turns its logging on; without it doLog would not be called.
struct RecastLog final : rcContext {
    RecastLog() : rcContext(true) {}

protected:
    void doLog(const rcLogCategory category, const char* msg, const int) override {
        if (category == RC_LOG_ERROR) log::Error("Navigation mesh: Recast: {}", msg);
    }
};

// Recast's objects must go back through Recast's own free functions. These deleters let unique_ptr
// do that on each early return of BuildTileLayers.
struct FreeSolid {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct FreeCompact {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct FreeLayers {
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

// Smallest power of two not below v; 0 and 1 both give 1, and 400 gives 512. Above 2^31 the shift
// would run p down to 0 and the loop would not end. Build's limit of 65536 cells a side with tiles
// of at least 8 cells keeps v to 8192 * 8192 * 4, which is 2^28.
unsigned int NextPow2(unsigned int v) {
    unsigned int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Rounds down, so it is exact only for powers of two, which is what Build passes: 512 gives 9.
// Both 0 and 1 give 0.
unsigned int Log2(unsigned int v) {
    unsigned int r = 0;
    while (v > 1) {
        v >>= 1;
        ++r;
    }
    return r;
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// What is wrong with the geometry, or empty.
std::string GeometryFault(const NavMeshGeometry& g) {
    if (g.empty()) return "it has no triangles";
    // Build reads three indices and one walkable flag for each triangle, so the two lists must
    // match before either is walked.
    if (g.indices.size() != g.walkable.size() * 3)
        return fmt::format("{} indices for {} triangles", g.indices.size(), g.walkable.size());
    for (std::size_t i = 0; i < g.vertices.size(); ++i) {
        if (!Finite(g.vertices[i])) return fmt::format("vertex {} is not a finite point", i);
    }
    for (std::size_t i = 0; i < g.indices.size(); ++i) {
        // Build and Recast use these indices without checking them again. This test also proves
        // that there is at least one vertex, which BuildTileLayers needs for vertices.front().
        if (g.indices[i] < 0 || static_cast<std::size_t>(g.indices[i]) >= g.vertices.size())
            return fmt::format("index {} ({}) names no vertex", i, g.indices[i]);
    }
    if (std::none_of(g.walkable.begin(), g.walkable.end(), [](std::uint8_t w) { return w != 0; }))
        return "no triangle is walkable";
    return {};
}

std::string SettingsFault(const NavMeshSettings& s) {
    // The tests are written as a negated "greater than" so that NaN, for which each comparison is
    // false, is refused too. Build divides by both cell sizes.
    if (!(s.cellSize > 0.f) || !(s.cellHeight > 0.f)) return "the cell size and height must be above 0";
    if (!(s.agentHeight > 0.f) || !(s.agentRadius >= 0.f) || !(s.agentMaxClimb >= 0.f))
        return "the agent's height must be above 0, its radius and climb 0 or more";
    // Below 90 degrees the cosine Build compares with stays above 0, so an upright wall does not
    // count as ground.
    if (!(s.agentMaxSlope > 0.f && s.agentMaxSlope < 90.f)) return "the slope must be between 0 and 90 degrees";
    // The layer header keeps a tile's width and height in one byte each, hence the upper end of
    // 255.
    if (s.tileSize < 8 || s.tileSize > 255) return fmt::format("a tile of {} cells is not from 8 to 255", s.tileSize);
    // Detour's obstacle references hold the obstacle's index in 16 bits.
    if (s.maxObstacles < 1 || s.maxObstacles > 65535)
        return fmt::format("{} obstacles is not from 1 to 65535", s.maxObstacles);
    return {};
}

} // namespace

// Owns one built mesh and what it depends on. The tile cache keeps pointers to compressor, memory
// and process, so this object must stay at one address while the cache lives; that is why it
// cannot be copied and is held on the heap.
struct NavMesh::Detour {
    CopyCompressor compressor;
    dtTileCacheAlloc memory;
    WalkableProcess process;
    // Null until Build allocates them. The Detour free functions accept null, so a half-built
    // object can be dropped at any step.
    dtTileCache* cache = nullptr;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;

    Detour() {
        filter.setIncludeFlags(kWalkFlag);
        filter.setExcludeFlags(0);
    }
    ~Detour() {
        // The query refers to the mesh, so it goes first. The cache goes in this body because it
        // still uses memory, which is destroyed only after the body ends.
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        dtFreeTileCache(cache);
    }
    Detour(const Detour&) = delete;
    Detour& operator=(const Detour&) = delete;

    // Runs the tile cache until every request is applied and every touched tile rebuilt.
    void Flush() {
        bool upToDate = false;
        // An update takes in the queued requests when no tile is waiting, then rebuilds one tile.
        // A box that touches three tile layers therefore takes three calls, and with nothing
        // queued the first call already reports upToDate.
        for (int i = 0; i < kMaxTileRebuilds && !upToDate; ++i) {
            if (dtStatusFailed(cache->update(0.f, mesh, &upToDate))) {
                log::Error("Navigation mesh: a tile could not be rebuilt after an obstacle change");
                break;
            }
        }
    }
};

namespace {

// Rasterizes the geometry over one tile and hands its ground layers to the tile cache.
bool BuildTileLayers(const NavMeshGeometry& g, const std::vector<unsigned char>& areas, const rcConfig& base, int tx,
                     int ty, dtTileCache& cache, dtTileCacheCompressor& comp, RecastLog& ctx) {
    rcConfig config = base;
    // Side of a tile in world units. With 48 cells of 0.5 it is 24, so tile tx = 2 starts 48 past
    // the origin of the ground.
    const float tcs = static_cast<float>(config.tileSize) * config.cs;
    config.bmin[0] = base.bmin[0] + static_cast<float>(tx) * tcs;
    config.bmin[2] = base.bmin[2] + static_cast<float>(ty) * tcs;
    config.bmax[0] = config.bmin[0] + tcs;
    config.bmax[2] = config.bmin[2] + tcs;
    // The field reaches past the tile on all four sides so that erosion and neighbour tests see
    // the ground next door. Without it each seam would look like an edge and be worn back, leaving
    // gaps between tiles.
    const float border = static_cast<float>(config.borderSize) * config.cs;
    config.bmin[0] -= border;
    config.bmin[2] -= border;
    config.bmax[0] += border;
    config.bmax[2] += border;

    std::unique_ptr<rcHeightfield, FreeSolid> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, config.width, config.height, config.bmin, config.bmax, config.cs, config.ch))
        return false;
    const float* verts = &g.vertices.front().x;
    // Each tile is given the whole triangle list and Recast clips it to the field's bounds, so
    // build time grows with tiles times triangles.
    if (!rcRasterizeTriangles(&ctx, verts, static_cast<int>(g.vertices.size()), g.indices.data(), areas.data(),
                              g.triangleCount(), *solid, config.walkableClimb))
        return false;
    // No ledge filter: the rim of the field is a drop to nothing, and the filter would wear
    // it back by a voxel more than the agent's radius. Ground at another height is still
    // joined only where a step is low enough to climb.
    rcFilterLowHangingWalkableObstacles(&ctx, config.walkableClimb, *solid);
    // Takes walkability from spans with too little headroom. It must follow the low-hanging
    // filter, which can make a span walkable from the one below it and would otherwise bring such
    // spans back.
    rcFilterWalkableLowHeightSpans(&ctx, config.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, FreeCompact> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&ctx, config.walkableHeight, config.walkableClimb, *solid, *compact))
        return false;
    // Wears the ground back by the agent's radius, so that a path can be followed by the agent's
    // centre alone.
    if (!rcErodeWalkableArea(&ctx, config.walkableRadius, *compact)) return false;

    std::unique_ptr<rcHeightfieldLayerSet, FreeLayers> layers(rcAllocHeightfieldLayerSet());
    // Splits floors that lie above one another into separate flat grids and leaves out the border
    // cells, so a layer is tileSize cells wide again.
    if (!layers || !rcBuildHeightfieldLayers(&ctx, *compact, config.borderSize, config.walkableHeight, *layers))
        return false;

    // A tile without ground has no layers; it adds nothing and still succeeds. The cap agrees with
    // the room Build reserves in maxTiles.
    for (int i = 0; i < std::min(layers->nlayers, kLayersPerTile); ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = ty;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        // The narrowing loses nothing, as SettingsFault keeps a tile to 255 cells a side.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(&comp, &header, layer.heights, layer.areas, layer.cons, &data, &size)))
            return false;
        // On success the flag makes the cache the owner of data. On failure it is still ours, so
        // it is freed here.
        if (dtStatusFailed(cache.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(data);
            return false;
        }
    }
    return true;
}

} // namespace

// Defaulted here rather than in the header because destroying detour_ needs the full definition of
// Detour.
NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

bool NavMesh::Build(const NavMeshGeometry& geometry, const NavMeshSettings& settings) {
    // The old mesh goes before anything is checked, so a failed Build leaves no mesh instead of
    // one that no longer matches the ground. The recorded obstacles stay.
    detour_.reset();
    settings_ = settings;
    if (const std::string fault = SettingsFault(settings); !fault.empty()) {
        log::Error("Navigation mesh: not built: {}", fault);
        return false;
    }
    if (const std::string fault = GeometryFault(geometry); !fault.empty()) {
        log::Error("Navigation mesh: not built: the ground's geometry is unusable: {}", fault);
        return false;
    }

    const Bounds box = geometry.bounds();
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlope;
    // Height and radius round up and climb rounds down, so the grid does not promise more than the
    // agent can do. With ch 0.25 and cs 0.5, a height of 1.6 is 6.4 cells and becomes 7, a climb
    // of 0.6 is 2.4 and becomes 2, and a radius of 0.6 is 1.2 and becomes 2.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.f / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.tileSize = settings.tileSize;
    // Must be wider than the erosion radius, so that wear from the field's outer rim does not
    // reach the tile itself. A radius of 2 cells gives a border of 5, and a tile of 48 cells a
    // field of 58.
    config.borderSize = config.walkableRadius + 3;
    config.width = config.tileSize + config.borderSize * 2;
    config.height = config.tileSize + config.borderSize * 2;
    config.detailSampleDist = config.cs * 6.f;
    config.detailSampleMaxError = config.ch;
    const glm::vec3 lo = box.min();
    // Room above the highest point for an agent to stand.
    const glm::vec3 hi = box.max() + glm::vec3(0.f, settings.agentHeight, 0.f);
    config.bmin[0] = lo.x;
    config.bmin[1] = lo.y;
    config.bmin[2] = lo.z;
    config.bmax[0] = hi.x;
    config.bmax[1] = hi.y;
    config.bmax[2] = hi.z;
    // Grids beyond this many cells a side are refused before they are counted in ints.
    constexpr double kMaxCells = 65536.0;
    if (static_cast<double>(hi.x - lo.x) / config.cs > kMaxCells ||
        static_cast<double>(hi.z - lo.z) / config.cs > kMaxCells ||
        static_cast<double>(hi.y - lo.y) / config.ch > kMaxCells) {
        log::Error("Navigation mesh: not built: the ground ({} x {} x {}) is too large for cells of {} x {}",
                   hi.x - lo.x, hi.y - lo.y, hi.z - lo.z, config.cs, config.ch);
        return false;
    }
    int gw = 0;
    int gh = 0;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &gw, &gh);
    // Rounds up so the last tile covers the remainder: 100 cells in tiles of 48 need 3. Ground too
    // thin to fill a cell gives 0 tiles and is refused below.
    const int tw = (gw + config.tileSize - 1) / config.tileSize;
    const int th = (gh + config.tileSize - 1) / config.tileSize;

    const unsigned int tileBits = std::min(Log2(NextPow2(static_cast<unsigned int>(tw * th * kLayersPerTile))), 14u);
    // Tile and polygon numbers share 22 bits of a polygon reference, and at least 10 are kept for
    // polygons, so at most 12 are left for tiles: 4096 layers, or 1024 grid tiles. A grid of 10 by
    // 10 has 400 layers, takes 9 bits and leaves 13, which is 8192 polygons a tile.
    if (tw <= 0 || th <= 0 || tileBits + 10 > 22) {
        log::Error("Navigation mesh: not built: the ground ({} x {} cells) needs too many tiles", gw, gh);
        return false;
    }

    // Walkable: a walkable triangle no steeper than the slope, whichever way it is wound.
    const float minUp = std::cos(glm::radians(settings.agentMaxSlope));
    std::vector<unsigned char> areas(static_cast<std::size_t>(geometry.triangleCount()), RC_NULL_AREA);
    for (int t = 0; t < geometry.triangleCount(); ++t) {
        // The triangle keeps RC_NULL_AREA but is still rasterized, so it takes headroom from the
        // ground beneath it.
        if (!geometry.walkable[static_cast<std::size_t>(t)]) continue;
        const glm::vec3& a = geometry.vertices[static_cast<std::size_t>(geometry.indices[t * 3])];
        const glm::vec3& b = geometry.vertices[static_cast<std::size_t>(geometry.indices[t * 3 + 1])];
        const glm::vec3& c = geometry.vertices[static_cast<std::size_t>(geometry.indices[t * 3 + 2])];
        const glm::vec3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        // The normal's upward share is the cosine of the slope. For a limit of 45 degrees minUp is
        // about 0.707: a 30 degree face has 0.866 and passes, a 60 degree one has 0.5 and does
        // not. A triangle without area has len 0 and is skipped before the division.
        if (len > 0.f && std::fabs(n.y) / len >= minUp) areas[static_cast<std::size_t>(t)] = RC_WALKABLE_AREA;
    }

    // Held locally until the end, so each early return below frees what was made so far and leaves
    // detour_ null.
    auto detour = std::make_unique<Detour>();
    dtTileCacheParams cacheParams{};
    cacheParams.orig[0] = config.bmin[0];
    cacheParams.orig[1] = config.bmin[1];
    cacheParams.orig[2] = config.bmin[2];
    cacheParams.cs = config.cs;
    cacheParams.ch = config.ch;
    cacheParams.width = config.tileSize;
    cacheParams.height = config.tileSize;
    // These three are in world units, unlike the cell counts of the same names in config.
    cacheParams.walkableHeight = settings.agentHeight;
    cacheParams.walkableRadius = settings.agentRadius;
    cacheParams.walkableClimb = settings.agentMaxClimb;
    cacheParams.maxSimplificationError = config.maxSimplificationError;
    cacheParams.maxTiles = tw * th * kLayersPerTile;
    cacheParams.maxObstacles = settings.maxObstacles;
    detour->cache = dtAllocTileCache();
    if (!detour->cache ||
        dtStatusFailed(detour->cache->init(&cacheParams, &detour->memory, &detour->compressor, &detour->process))) {
        log::Error("Navigation mesh: not built: the tile cache could not be set up");
        return false;
    }
    dtNavMeshParams params{};
    // Origin and tile size must equal those of the tile cache, or its tile (tx, ty) would land
    // elsewhere in the mesh.
    dtVcopy(params.orig, config.bmin);
    params.tileWidth = static_cast<float>(config.tileSize) * config.cs;
    params.tileHeight = static_cast<float>(config.tileSize) * config.cs;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    detour->mesh = dtAllocNavMesh();
    if (!detour->mesh || dtStatusFailed(detour->mesh->init(&params))) {
        log::Error("Navigation mesh: not built: the Detour mesh could not be set up");
        return false;
    }

    RecastLog ctx;
    for (int ty = 0; ty < th; ++ty) {
        for (int tx = 0; tx < tw; ++tx) {
            if (!BuildTileLayers(geometry, areas, config, tx, ty, *detour->cache, detour->compressor, ctx)) {
                log::Error("Navigation mesh: not built: tile ({}, {}) failed", tx, ty);
                return false;
            }
        }
    }
    // Detour links a tile to the neighbours already present as it is added, so the order of tiles
    // does not matter for the seams.
    for (int ty = 0; ty < th; ++ty) {
        for (int tx = 0; tx < tw; ++tx) {
            if (dtStatusFailed(detour->cache->buildNavMeshTilesAt(tx, ty, detour->mesh))) {
                log::Error("Navigation mesh: not built: the mesh of tile ({}, {}) failed", tx, ty);
                return false;
            }
        }
    }
    detour->query = dtAllocNavMeshQuery();
    if (!detour->query || dtStatusFailed(detour->query->init(detour->mesh, kMaxSearchNodes))) {
        log::Error("Navigation mesh: not built: the mesh query could not be set up");
        return false;
    }

    // Moving the pointer leaves the Detour object where it is, so the addresses held by the cache
    // and the query stay valid.
    detour_ = std::move(detour);
    ++generation_;
    // The obstacles stand in the new mesh as they did in the old one.
    removed_.clear();
    // The references belong to the discarded cache and mean nothing in the new one. Marking each
    // obstacle as unplaced makes PlacePending add them all again.
    for (auto& [id, ob] : obstacles_) {
        ob.ref = 0;
        ob.placed = false;
    }
    PlacePending();
    return true;
}

bool NavMesh::built() const { return detour_ != nullptr; }

// Only records the box; it enters the mesh at the next Update, or at the next successful Build if
// there is no mesh. The id is separate from Detour's reference, so it stays valid over a rebuild.
// A refused box gives kNoObstacle.
NavMesh::ObstacleId NavMesh::AddBoxObstacle(const glm::vec3& center, const glm::vec3& halfExtents, float yawRadians) {
    if (static_cast<int>(obstacles_.size()) >= settings_.maxObstacles) {
        log::Error("Navigation mesh: an obstacle at ({}, {}, {}) is left out: the mesh holds at most {}", center.x,
                   center.y, center.z, settings_.maxObstacles);
        return kNoObstacle;
    }
    // Must come before the range test, which NaN would pass because comparisons with it are false.
    if (!Finite(center) || !Finite(halfExtents) || !std::isfinite(yawRadians)) {
        log::Error(
            "Navigation mesh: an obstacle with a position, size or turn that is not a finite number is left out");
        return kNoObstacle;
    }
    if (glm::any(glm::greaterThan(glm::abs(center), glm::vec3(kMaxCoordinate))) ||
        glm::any(glm::greaterThan(glm::abs(halfExtents), glm::vec3(kMaxCoordinate)))) {
        log::Error("Navigation mesh: an obstacle at ({}, {}, {}) half as big as ({}, {}, {}) is left out: beyond {}",
                   center.x, center.y, center.z, halfExtents.x, halfExtents.y, halfExtents.z, kMaxCoordinate);
        return kNoObstacle;
    }
    const ObstacleId id = nextObstacle_++;
    // The absolute value lets a box with a negative, mirrored scale count as one of the same size.
    obstacles_[id] = Obstacle{center, glm::abs(halfExtents), yawRadians, 0, false};
    return id;
}

void NavMesh::RemoveObstacle(ObstacleId id) {
    auto it = obstacles_.find(id);
    if (it == obstacles_.end()) return;
    // Only a box that stands in the current mesh has something to undo there. One still waiting is
    // simply forgotten, and an unknown id is ignored.
    if (it->second.placed && detour_) removed_.push_back(it->second.ref);
    obstacles_.erase(it);
}

bool NavMesh::HasPendingChanges() const {
    // Obstacles may be waiting even so, but nothing can be applied until there is a mesh.
    if (!detour_) return false;
    if (!removed_.empty()) return true;
    return std::any_of(obstacles_.begin(), obstacles_.end(), [](const auto& e) { return !e.second.placed; });
}

// The time step is not used: changes are applied in full before this returns, not spread over
// several steps.
void NavMesh::Update(float) {
    if (detour_ && HasPendingChanges()) PlacePending();
}

// Needs detour_, which Build has just set and Update has checked. Removals go first so that their
// places are free for the new boxes, even when the mesh already holds as many as it may.
void NavMesh::PlacePending() {
    dtTileCache& cache = *detour_->cache;
    for (std::uint32_t ref : removed_) {
        dtStatus status = cache.removeObstacle(ref);
        // The tile cache's request queue has a fixed length. When it is full, Flush works it off
        // and the request is made once more.
        if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
            detour_->Flush();
            status = cache.removeObstacle(ref);
        }
        if (dtStatusFailed(status)) log::Error("Navigation mesh: an obstacle could not be taken out");
    }
    removed_.clear();
    // Removed obstacles free their places once the tiles are rebuilt.
    detour_->Flush();
    for (auto& [id, ob] : obstacles_) {
        if (ob.placed) continue;
        dtObstacleRef ref = 0;
        // Grown by the agent's radius, as the ground's own edges are worn back by it.
        const glm::vec3 half = ob.halfExtents + glm::vec3(settings_.agentRadius, 0.f, settings_.agentRadius);
        // The box is grown along its own axes before the yaw turns it, so the margin turns with
        // it. Half extents of (1, 2, 1) and a radius of 0.5 give (1.5, 2, 1.5).
        dtStatus status = cache.addBoxObstacle(&ob.center.x, &half.x, ob.yaw, &ref);
        if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
            detour_->Flush();
            status = cache.addBoxObstacle(&ob.center.x, &half.x, ob.yaw, &ref);
        }
        if (dtStatusFailed(status)) {
            log::Error("Navigation mesh: obstacle {} could not be placed", id);
            // It stays unplaced and so counts as a pending change, which the next Update tries
            // again.
            continue;
        }
        ob.ref = ref;
        ob.placed = true;
    }
    // The boxes are only queued until now; this cuts them into the mesh before a query can run.
    detour_->Flush();
}

// Moves both ends onto the mesh, finds the chain of polygons between them, then pulls it tight
// into corners. Though const, a search writes to the node pool of the shared query, so two
// searches must not run at the same time.
NavPath NavMesh::FindPath(const glm::vec3& from, const glm::vec3& to) const {
    NavPath path;
    if (!detour_) return path;
    const dtNavMeshQuery& q = *detour_->query;
    const dtQueryFilter& filter = detour_->filter;
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    glm::vec3 start{0.f};
    glm::vec3 end{0.f};
    // Detour reports success even when no polygon lies in the search box; only a reference of 0
    // tells that, so both are tested.
    if (dtStatusFailed(q.findNearestPoly(&from.x, kQueryHalfExtents, &filter, &startRef, &start.x)) || !startRef)
        return path;
    if (dtStatusFailed(q.findNearestPoly(&to.x, kQueryHalfExtents, &filter, &endRef, &end.x)) || !endRef) return path;

    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    const dtStatus status = q.findPath(startRef, endRef, &start.x, &end.x, &filter, polys, &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return path;
    const bool complete = polys[count - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    glm::vec3 goal = end;
    // The chain stops short of the end, so the path leads to the point of its last polygon that is
    // closest to the wanted end.
    if (polys[count - 1] != endRef) {
        if (dtStatusFailed(q.closestPointOnPoly(polys[count - 1], &end.x, &goal.x, nullptr))) return path;
    }
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    int cornerCount = 0;
    // The result holds the start and the goal as well as the turns between them, so a straight
    // walk has two corners.
    if (dtStatusFailed(
            q.findStraightPath(&start.x, &goal.x, polys, count, corners, flags, refs, &cornerCount, kMaxCorners)) ||
        cornerCount == 0)
        return path;
    path.corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.status = complete ? NavPathStatus::Complete : NavPathStatus::Partial;
    return path;
}

bool NavMesh::OnMesh(const glm::vec3& point, float maxDistance) const {
    // The negated test refuses NaN along with negative distances.
    if (!detour_ || !(maxDistance >= 0.f)) return false;
    const float up = maxDistance + settings_.agentMaxClimb;
    const float ext[3] = {maxDistance, up, maxDistance};
    dtPolyRef ref = 0;
    glm::vec3 nearest{0.f};
    if (dtStatusFailed(detour_->query->findNearestPoly(&point.x, ext, &detour_->filter, &ref, &nearest.x)) || !ref)
        return false;
    const float dx = nearest.x - point.x;
    const float dz = nearest.z - point.z;
    // The search box is square, so its corners lie beyond maxDistance. With a distance of 1, a
    // nearest point off by 0.8 in both x and z is in the box, but 1.28 is above 1 and the answer
    // is false. Height is judged apart, with the agent's climb added.
    return dx * dx + dz * dz <= maxDistance * maxDistance && std::fabs(nearest.y - point.y) <= up;
}

// Gives the point back unchanged when there is no mesh or none within kQueryHalfExtents, so the
// result alone does not prove that it lies on the mesh.
glm::vec3 NavMesh::Nearest(const glm::vec3& point) const {
    if (!detour_) return point;
    dtPolyRef ref = 0;
    glm::vec3 nearest{0.f};
    if (dtStatusFailed(
            detour_->query->findNearestPoly(&point.x, kQueryHalfExtents, &detour_->filter, &ref, &nearest.x)) ||
        !ref)
        return point;
    return nearest;
}

// Null without a mesh. The pointer stays owned by detour_ and is dead once Build is called again,
// whether or not that succeeds.
dtNavMesh* NavMesh::detourMesh() const { return detour_ ? detour_->mesh : nullptr; }
dtNavMeshQuery* NavMesh::detourQuery() const { return detour_ ? detour_->query : nullptr; }
const dtQueryFilter& NavMesh::detourFilter() const {
    // Gives callers a valid reference when there is no mesh. The filter of a built mesh, by
    // contrast, lives only until the next Build.
    static const dtQueryFilter none;
    return detour_ ? detour_->filter : none;
}

} // namespace engine

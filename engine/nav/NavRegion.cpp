/*
 * Turns a flat layout of bounds and holes into a Detour mesh and answers path and nearest-point
 * queries on it. The constructor runs the Recast pipeline once: rasterise the ground, cut the
 * holes, erode by the agent radius, then derive regions, contours and polygons, which Detour packs
 * into one tile. If a stage fails, the mesh and query are freed and nulled, so nearest_poly
 * returns 0 and the other queries take their fallbacks. A path query snaps both ends to polygons,
 * finds a corridor of polygons between them and pulls it tight into corner points.
 */
#include "engine/nav/NavRegion.h"

#include <cmath>
#include <string>
#include <type_traits>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "engine/platform/Log.h"

namespace engine {

// The header declares nearest_poly as returning unsigned int without including Detour, so 64-bit
// references would not match it.
static_assert(std::is_same_v<dtPolyRef, unsigned int>, "Detour is expected with 32-bit polygon references");

namespace {

// Set on walkable polygons in build and required by the query filter; both must use the same bit.
constexpr unsigned short walk_flag = 1;
// A longer corridor is cut off here. Its last polygon is then not the goal's, so find_path treats
// it as partial.
constexpr int max_path_polys = 256;
constexpr int max_corners = 128;

void to_detour(Vec2 p, float* out) {
    out[0] = static_cast<float>(p.x);
    out[1] = 0.0f;
    out[2] = static_cast<float>(p.y);
}

Vec2 from_detour(const float* p) { return {p[0], p[2]}; }

// Owns the intermediate Recast structures for the length of one build.
struct RecastScratch {
    rcHeightfield* heightfield = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* mesh = rcAllocPolyMesh();
    // Also runs on each early return from build, so the failure exits need no cleanup for these.
    ~RecastScratch() {
        rcFreeHeightField(heightfield);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(mesh);
    }
};

}  // namespace

double NavPath::length() const {
    double sum = 0;
    for (std::size_t i = 1; i < points.size(); ++i) sum += (points[i] - points[i - 1]).length();
    return sum;
}

NavRegion::NavRegion(const NavLayout& layout, Log* log) : m_layout(layout), m_filter(std::make_unique<dtQueryFilter>()) {
    m_filter->setIncludeFlags(walk_flag);
    m_filter->setExcludeFlags(0);
    // A late failure can leave a mesh or query already allocated. Both are nulled because valid()
    // and nearest_poly judge the region by m_query alone.
    if (!build(log)) {
        if (m_query) dtFreeNavMeshQuery(m_query);
        if (m_mesh) dtFreeNavMesh(m_mesh);
        m_query = nullptr;
        m_mesh = nullptr;
        m_polygons = 0;
    }
}

// The query refers to the mesh, so it goes first. Both are null after a failed build, which
// Detour's free functions accept.
NavRegion::~NavRegion() {
    dtFreeNavMeshQuery(m_query);
    dtFreeNavMesh(m_mesh);
}

bool NavRegion::build(Log* log) {
    auto fail = [&](const std::string& why) {
        if (log) log->line("nav: walkable region not built (" + why + "); walkers go straight");
        return false;
    };
    const Rect& b = m_layout.bounds;
    // The negated comparisons turn away NaN as well as zero and negative sizes.
    if (!(b.w > 0 && b.h > 0) || !(m_layout.cell_size > 0)) return fail("empty bounds");

    rcConfig cfg{};
    cfg.cs = static_cast<float>(m_layout.cell_size);
    // The ground at height 0 must lie inside the slab from -1 to 1. Vertical limits below count
    // cells of this height, so a walkableHeight of 2 means 1 unit.
    cfg.ch = 0.5f;
    cfg.bmin[0] = static_cast<float>(b.x);
    cfg.bmin[1] = -1.0f;
    cfg.bmin[2] = static_cast<float>(b.y);
    cfg.bmax[0] = static_cast<float>(b.x + b.w);
    cfg.bmax[1] = 1.0f;
    cfg.bmax[2] = static_cast<float>(b.y + b.h);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    cfg.walkableSlopeAngle = 45.0f;
    cfg.walkableHeight = 2;
    cfg.walkableClimb = 1;
    // In cells, rounded up so that the margin does not fall short of the radius: 10 / 6 gives 2
    // cells, or 12 units.
    cfg.walkableRadius = static_cast<int>(std::ceil(m_layout.agent_radius / m_layout.cell_size));
    cfg.maxEdgeLen = 0;
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8;
    cfg.mergeRegionArea = 20;
    cfg.maxVertsPerPoly = 6;

    rcContext ctx(false);
    RecastScratch s;
    if (!rcCreateHeightfield(&ctx, *s.heightfield, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("heightfield");

    // The ground: two triangles, wound so that they face up.
    const float verts[12] = {cfg.bmin[0], 0, cfg.bmin[2], cfg.bmin[0], 0, cfg.bmax[2],
                             cfg.bmax[0], 0, cfg.bmax[2], cfg.bmax[0], 0, cfg.bmin[2]};
    const int tris[6] = {0, 1, 2, 0, 2, 3};
    const unsigned char areas[2] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
    if (!rcRasterizeTriangles(&ctx, verts, 4, tris, areas, 2, *s.heightfield, cfg.walkableClimb))
        return fail("rasterise");
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.heightfield, *s.compact))
        return fail("compact heightfield");

    // Holes are cut before eroding, so walkers keep their radius from them too.
    for (const Rect& r : m_layout.blocked_rects) {
        // The height range from -1 to 1 encloses the ground at 0; the cylinders below start at -1
        // and are 2 high for the same reason.
        const float lo[3] = {float(r.x), -1.0f, float(r.y)};
        const float hi[3] = {float(r.x + r.w), 1.0f, float(r.y + r.h)};
        rcMarkBoxArea(&ctx, lo, hi, RC_NULL_AREA, *s.compact);
    }
    for (const NavCircle& c : m_layout.blocked_circles) {
        const float at[3] = {float(c.center.x), -1.0f, float(c.center.y)};
        rcMarkCylinderArea(&ctx, at, float(c.radius), 2.0f, RC_NULL_AREA, *s.compact);
    }
    // Must precede the distance field and regions, which are built from the areas still walkable.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *s.compact)) return fail("erode");
    if (!rcBuildDistanceField(&ctx, *s.compact)) return fail("distance field");
    if (!rcBuildRegions(&ctx, *s.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions");
    if (!rcBuildContours(&ctx, *s.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *s.contours))
        return fail("contours");
    if (!rcBuildPolyMesh(&ctx, *s.contours, cfg.maxVertsPerPoly, *s.mesh)) return fail("polygons");
    if (s.mesh->npolys == 0) return fail("nothing walkable");

    // Detour finds nothing over polygons without flags.
    for (int i = 0; i < s.mesh->npolys; ++i)
        s.mesh->flags[i] = s.mesh->areas[i] == RC_WALKABLE_AREA ? walk_flag : 0;

    dtNavMeshCreateParams params{};
    params.verts = s.mesh->verts;
    params.vertCount = s.mesh->nverts;
    params.polys = s.mesh->polys;
    params.polyAreas = s.mesh->areas;
    params.polyFlags = s.mesh->flags;
    params.polyCount = s.mesh->npolys;
    params.nvp = s.mesh->nvp;
    // The ground is flat: Detour's own triangulation of the polygons serves as detail.
    params.walkableHeight = cfg.walkableHeight * cfg.ch;
    // World units here, unlike the cell counts in cfg: a climb of 1 cell becomes 0.5.
    params.walkableRadius = static_cast<float>(m_layout.agent_radius);
    params.walkableClimb = cfg.walkableClimb * cfg.ch;
    rcVcopy(params.bmin, s.mesh->bmin);
    rcVcopy(params.bmax, s.mesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int data_size = 0;
    if (!dtCreateNavMeshData(&params, &data, &data_size)) return fail("mesh data");
    m_mesh = dtAllocNavMesh();
    // DT_TILE_FREE_DATA hands the buffer to the mesh once init succeeds; until then it has to be
    // freed here.
    if (!m_mesh || dtStatusFailed(m_mesh->init(data, data_size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return fail("mesh init");
    }
    m_query = dtAllocNavMeshQuery();
    // 2048 bounds the nodes one search may use; a search that runs out yields a partial path.
    if (!m_query || dtStatusFailed(m_query->init(m_mesh, 2048))) return fail("query init");
    m_polygons = s.mesh->npolys;
    return true;
}

// Returns 0 without a query or when no polygon is in reach; callers may read `nearest` only after
// a nonzero result.
dtPolyRef NavRegion::nearest_poly(Vec2 p, float* nearest) const {
    if (!m_query) return 0;
    float at[3];
    to_detour(p, at);
    // Near first; a point deep inside a hole (a walker starting on its mine) looks wider.
    const double reaches[] = {m_layout.cell_size * 4, 160.0, 600.0};
    // The search can succeed and still find no polygon, hence the test of ref as well. At a cell
    // size of 6 the boxes reach 24, 160, then 600 units each way.
    for (double reach : reaches) {
        const float extents[3] = {float(reach), 2.0f, float(reach)};
        dtPolyRef ref = 0;
        if (dtStatusSucceed(m_query->findNearestPoly(at, extents, m_filter.get(), &ref, nearest)) && ref) return ref;
    }
    return 0;
}

// Samples the line to the goal one cell at a time: with cells of 6 and a goal 20 away it tries 6,
// 12 and 18. If none is walkable it returns `from` unchanged, and find_path snaps that to the
// nearest polygon.
Vec2 NavRegion::exit_toward(Vec2 from, Vec2 to) const {
    if (is_walkable(from)) return from;
    // Off the ground (a walker setting out from its mine): leave on the side facing the
    // goal rather than by the nearest edge, which may lie behind.
    const double gap = (to - from).length();
    const double step = m_layout.cell_size;
    for (double d = step; d < gap; d += step) {
        const Vec2 p = lerp(from, to, d / gap);
        if (is_walkable(p)) return p;
    }
    return from;
}

std::optional<Vec2> NavRegion::nearest_walkable(Vec2 p) const {
    float nearest[3];
    if (!nearest_poly(p, nearest)) return std::nullopt;
    return from_detour(nearest);
}

// A point on the ground is its own nearest point, apart from float rounding. The tolerance grows
// with the cell: a size of 6 allows 0.001 + 0.06 = 0.061 units.
bool NavRegion::is_walkable(Vec2 p) const {
    auto q = nearest_walkable(p);
    return q && (*q - p).length() < 1e-3 + m_layout.cell_size * 0.01;
}

NavPath NavRegion::find_path(Vec2 from, Vec2 to) const {
    NavPath out;
    float start[3], goal[3];
    const dtPolyRef start_ref = nearest_poly(exit_toward(from, to), start);
    const dtPolyRef goal_ref = nearest_poly(to, goal);
    // An invalid region ends here too. The straight line keeps reaches_goal false.
    if (!start_ref || !goal_ref) {
        out.points = {from, to};
        return out;
    }
    dtPolyRef polys[max_path_polys];
    int poly_count = 0;
    const dtStatus st = m_query->findPath(start_ref, goal_ref, start, goal, m_filter.get(), polys, &poly_count, max_path_polys);
    if (dtStatusFailed(st) || poly_count == 0) {
        out.points = {from_detour(start)};
        return out;
    }
    // A partial path ends on the polygon nearest the goal: aim at the point of it nearest the goal.
    float end[3] = {goal[0], goal[1], goal[2]};
    // Detour also reports success for a goal it could not reach, so the last polygon and the
    // partial flag decide.
    const bool partial = polys[poly_count - 1] != goal_ref || dtStatusDetail(st, DT_PARTIAL_RESULT);
    if (partial) m_query->closestPointOnPoly(polys[poly_count - 1], goal, end, nullptr);

    float corners[max_corners * 3];
    int corner_count = 0;
    if (dtStatusFailed(m_query->findStraightPath(start, end, polys, poly_count, corners, nullptr, nullptr, &corner_count, max_corners)) ||
        corner_count == 0) {
        out.points = {from_detour(start), from_detour(end)};
    } else {
        out.points.reserve(corner_count);
        for (int i = 0; i < corner_count; ++i) out.points.push_back(from_detour(corners + 3 * i));
    }
    const Vec2 goal_point = from_detour(goal);
    // The goal was snapped as well. With a radius of 10 and cells of 6, a goal inside a hole still
    // counts as reached if the snap moved it at most 10 + 12 = 22 units.
    out.reaches_goal = !partial && (goal_point - to).length() <= m_layout.agent_radius + m_layout.cell_size * 2;
    return out;
}

}  // namespace engine

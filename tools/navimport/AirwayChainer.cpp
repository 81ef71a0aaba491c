#include "tools/navimport/AirwayChainer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace navimport {

namespace {

// A point is its ident at its position: names repeat around the world.
std::string PointKey(const SourceAirwayPoint& p)
{
    char key[64];
    std::snprintf(key, sizeof key, "%s@%.4f,%.4f", p.ident.c_str(), p.latitude, p.longitude);
    return key;
}

struct Edge
{
    int a = 0;
    int b = 0;
    bool used = false;
    const SourceAirwaySegment* segment = nullptr;
};

struct Graph
{
    std::vector<SourceAirwayPoint> nodes;
    std::map<std::string, int> index;
    std::vector<Edge> edges;
    std::vector<std::vector<int>> adjacent; // edge numbers per node, in file order

    int Node(const SourceAirwayPoint& p)
    {
        auto [it, inserted] = index.emplace(PointKey(p), static_cast<int>(nodes.size()));
        if (inserted) {
            nodes.push_back(p);
            adjacent.emplace_back();
        }
        return it->second;
    }

    void Add(const SourceAirwaySegment& s)
    {
        int a = Node(s.from), b = Node(s.to);
        if (a == b)
            return;
        for (int e : adjacent[a])
            if ((edges[e].a == b || edges[e].b == b))
                return; // the same segment listed twice
        edges.push_back({a, b, false, &s});
        adjacent[a].push_back(static_cast<int>(edges.size()) - 1);
        adjacent[b].push_back(static_cast<int>(edges.size()) - 1);
    }

    int FreeDegree(int n) const
    {
        int d = 0;
        for (int e : adjacent[n])
            d += edges[e].used ? 0 : 1;
        return d;
    }
};

std::vector<AirwayRun> Trails(const std::string& name, Graph& g)
{
    std::vector<AirwayRun> runs;
    for (;;) {
        // Start at an end of a stretch when there is one (a point of one segment, else one
        // of odd free degree), else anywhere on a remaining loop; the first such point in
        // file order keeps the output stable.
        int start = -1;
        for (int n = 0; n < static_cast<int>(g.nodes.size()) && start < 0; ++n)
            if (g.FreeDegree(n) == 1)
                start = n;
        for (int n = 0; n < static_cast<int>(g.nodes.size()) && start < 0; ++n)
            if (g.FreeDegree(n) % 2 == 1)
                start = n;
        for (int n = 0; n < static_cast<int>(g.nodes.size()) && start < 0; ++n)
            if (g.FreeDegree(n) > 0)
                start = n;
        if (start < 0)
            break;
        AirwayRun run;
        run.name = name;
        run.points.push_back(g.nodes[start]);
        int at = start;
        for (;;) {
            int next = -1;
            for (int e : g.adjacent[at])
                if (!g.edges[e].used) {
                    next = e;
                    break;
                }
            if (next < 0)
                break;
            Edge& edge = g.edges[next];
            edge.used = true;
            run.high = run.high || edge.segment->high;
            run.baseFl =
                run.points.size() == 1 ? edge.segment->baseFl : std::min(run.baseFl, edge.segment->baseFl);
            run.topFl = std::max(run.topFl, edge.segment->topFl);
            at = edge.a == at ? edge.b : edge.a;
            run.points.push_back(g.nodes[at]);
        }
        runs.push_back(run);
    }
    return runs;
}

} // namespace

std::vector<AirwayRun> AirwayChainer::Chain(const std::vector<SourceAirwaySegment>& segments,
                                            const Region& region) const
{
    std::map<std::string, Graph> graphs;
    for (const SourceAirwaySegment& s : segments) {
        if (!region.Contains(s.from.latitude, s.from.longitude) ||
            !region.Contains(s.to.latitude, s.to.longitude))
            continue;
        for (const std::string& name : s.names)
            graphs[name].Add(s);
    }
    // Tier k holds the k-th run of every airway, so runs of one airway are kept apart.
    std::vector<std::vector<AirwayRun>> tiers;
    for (auto& [name, graph] : graphs) {
        std::vector<AirwayRun> runs = Trails(name, graph);
        for (size_t k = 0; k < runs.size(); ++k) {
            if (tiers.size() <= k)
                tiers.emplace_back();
            tiers[k].push_back(runs[k]);
        }
    }
    // Where a tier boundary would put one airway twice in a row, the run goes in at the
    // first place between two runs of other airways.
    std::vector<AirwayRun> out;
    for (auto& tier : tiers)
        for (auto& run : tier) {
            if (out.empty() || out.back().name != run.name) {
                out.push_back(std::move(run));
                continue;
            }
            size_t at = out.size();
            for (size_t p = 0; p < out.size(); ++p)
                if (out[p].name != run.name && (p == 0 || out[p - 1].name != run.name)) {
                    at = p;
                    break;
                }
            out.insert(out.begin() + static_cast<long>(at), std::move(run));
        }
    return out;
}

} // namespace navimport

// levelbake: bakes the navmesh of every campaign level and arena map from its
// generated city, so that a level only loads its file at start.
//   levelbake --out DIR     writes DIR/<Level_N>.navmesh and DIR/navmeshes.txt

#include "city/CityLayout.h"
#include "common/ContentFolders.h"
#include "level/LevelKinds.h"
#include "level/LevelTable.h"
#include "platform/nav/NavBake.h"
#include "platform/nav/NavMeshFile.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// One navmesh to bake. Row points into a level table owned by main, so that table must outlive the
// job and its Rows must not be resized meanwhile. An empty Error after the workers are joined
// means success.
struct Job {
    const zarvok::LevelRow* Row;
    std::string Error;
};

// Runs on a worker thread and returns nothing: failure is reported through job.Error, which main
// reads after the join. It writes only to its own job and to a file named after the row, so calls
// for rows with different names do not share output.
void Bake(Job& job, const std::filesystem::path& out)
{
    const zarvok::LevelRow& row = *job.Row;
    zarvok::CityLayout layout = zarvok::GenerateCityLayout(row.City.Seed, row.City.BlocksX, row.City.BlocksZ);
    zk::NavBakeInput input =
        zarvok::MakeNavBakeInput(layout, static_cast<int>(row.Buildings.Landmarks.size()));
    std::vector<uint8_t> bytes;
    std::string error;
    // The || runs Save only after a successful bake, so a failed bake writes no file and its
    // message in error is not overwritten.
    if (!zk::BakeNavMesh(input, bytes, error) ||
        !zk::NavMeshFile::Save((out / (row.Name + ".navmesh")).string(), bytes, error))
        job.Error = row.Name + ": " + error;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::fprintf(stderr, "usage: levelbake --out DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "levelbake: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }

    std::vector<std::string> kindErrors;
    std::optional<zarvok::LevelKinds> loadedKinds = zarvok::LoadLevelKindsFile(zarvok::LevelKindsPath(), kindErrors);
    if (!loadedKinds) {
        for (auto& e : kindErrors)
            std::fprintf(stderr, "levelbake: %s\n", e.c_str());
        return 1;
    }
    const zarvok::LevelKinds& kinds = *loadedKinds;
    zarvok::LevelTable campaign =
        zarvok::LoadLevelTableFile(zarvok::CampaignTablePath(), zarvok::LevelTableKind::Campaign, kinds);
    zarvok::LevelTable arena =
        zarvok::LoadLevelTableFile(zarvok::ArenaTablePath(), zarvok::LevelTableKind::Arena, kinds);
    // Errors from both tables are gathered before stopping, so one run reports the problems of
    // campaign and arena together.
    std::vector<std::string> errors = campaign.Errors;
    errors.insert(errors.end(), arena.Errors.begin(), arena.Errors.end());
    if (!errors.empty()) {
        for (auto& e : errors)
            std::fprintf(stderr, "levelbake: %s\n", e.c_str());
        return 1;
    }

    std::vector<Job> jobs;
    for (auto* table : {&campaign, &arena})
        for (auto& row : table->Rows)
            jobs.push_back({&row, {}});

    // Levels are independent: bake them on every core.
    std::atomic<size_t> next{0};
    // hardware_concurrency may return 0 when the count is unknown, and the outer max then still
    // gives one worker. A count of 16 is capped to 8.
    unsigned workers = std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            // The atomic next++ gives each index to exactly one worker, so jobs needs no lock as
            // long as it is not resized here. With 3 jobs and 2 workers, indices 0 to 2 are baked,
            // then each worker draws one index past the end and stops.
            for (size_t i = next++; i < jobs.size(); i = next++)
                Bake(jobs[i], out);
        });
    // Joining comes before the errors are read: it makes the workers' writes to the jobs visible
    // here.
    for (auto& t : threads)
        t.join();

    int failed = 0;
    std::string names;
    // Walking jobs in table order keeps the name list independent of which worker finished first.
    for (auto& job : jobs) {
        if (!job.Error.empty()) {
            std::fprintf(stderr, "levelbake: %s\n", job.Error.c_str());
            ++failed;
        } else {
            names += job.Row->Name + ".navmesh\n";
        }
    }
    if (failed)
        return 1;
    // Written last: its presence means every navmesh is there.
    std::ofstream list(out / "navmeshes.txt", std::ios::trunc);
    list << names;
    // Closing flushes the buffered text, so a write that fails only at this point still shows in
    // the stream state tested next.
    list.close();
    if (!list) {
        std::fprintf(stderr, "levelbake: cannot write %s/navmeshes.txt\n", out.c_str());
        return 1;
    }
    std::printf("levelbake: baked %zu navmeshes into %s\n", jobs.size(), out.c_str());
    return 0;
}

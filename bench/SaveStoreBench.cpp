// Cost of one save (serialise the whole record and write it to settings.db)
// and of one load (read the text and parse it), for a record early in the
// game and one with everything owned and every quest running.
#include "data/FirstRunDefaults.h"
#include "data/JsonUtils.h"
#include "data/TavConfigJson.h"
#include "data/TavSave.h"
#include "platform/store/Settings.h"
#include "vocab/SettingKeys.h"

#include "TempStore.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace zarvok;

using zarvok::bench::TempStore;

TavConfig Record(bool full)
{
    TavConfig c;
    c.IsFirst = true;
    c.GameData = GameData{"  ", 12345, 17, std::string("vn"), 20, 11, 3456};
    c.DinoData.emplace();
    c.LoginRewardData.emplace();
    c.QuestData.emplace();
    const int owners = full ? 16 : 2;
    for (int i = 0; i < owners; ++i)
        c.DinoData->Owners.push_back({i, i % 10, (i * 3) % 10});
    c.LoginRewardData->Day = full ? 9 : 2;
    for (int d = 1; d <= (full ? 5 : 1); ++d)
        c.LoginRewardData->DayOwners.push_back(d);
    for (int q = 0; q < (full ? 15 : 3); ++q)
        c.QuestData->Owners.push_back({q, 1000 * q + 17, q % 10});
    return c;
}

void BM_SaveTavConfig(benchmark::State& state)
{
    TempStore store;
    TavSave::TavConfig = Record(state.range(0) != 0);
    for (auto _ : state) {
        TavSave::TavConfig.GameData->Meat += 1; // a real change each time
        benchmark::DoNotOptimize(TavSave::SaveTavConfig());
    }
    state.counters["bytes"] = static_cast<double>(JsonUtils::ExportDataString(TavSave::TavConfig).size());
}
BENCHMARK(BM_SaveTavConfig)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SerialiseOnly(benchmark::State& state)
{
    const TavConfig record = Record(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonUtils::ExportDataString(record));
}
BENCHMARK(BM_SerialiseOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadTavConfig(benchmark::State& state)
{
    TempStore store;
    zk::Settings::SetString(SettingKeys::TavConfig, JsonUtils::ExportDataString(Record(state.range(0) != 0)));
    for (auto _ : state) {
        TavSave::LoadTavConfig();
        benchmark::DoNotOptimize(TavSave::TavConfig.GameData->Meat);
    }
}
BENCHMARK(BM_LoadTavConfig)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Start-up as the runner does it: open settings.db, then load the record.
void BM_OpenStoreAndLoad(benchmark::State& state)
{
    TempStore store;
    zk::Settings::SetString(SettingKeys::TavConfig, JsonUtils::ExportDataString(Record(true)));
    for (auto _ : state) {
        zk::Settings::Open(store.Dir.Path());
        TavSave::LoadTavConfig();
        benchmark::DoNotOptimize(TavSave::TavConfig.GameData->Meat);
    }
}
BENCHMARK(BM_OpenStoreAndLoad)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

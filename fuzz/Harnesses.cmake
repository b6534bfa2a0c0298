# The fuzz harnesses: name -> source. Each has its seed corpus in
# fuzz/corpus/<name>.
set(ZARVOK_FUZZ_HARNESSES save_loader geoip store navmesh level_table remote_config names)
set(ZARVOK_FUZZ_SOURCE_save_loader SaveLoaderFuzz.cpp)
set(ZARVOK_FUZZ_SOURCE_geoip GeoIPFuzz.cpp)
set(ZARVOK_FUZZ_SOURCE_store StoreFuzz.cpp)
set(ZARVOK_FUZZ_SOURCE_navmesh NavMeshFuzz.cpp)
set(ZARVOK_FUZZ_SOURCE_level_table LevelTableFuzz.cpp)
set(ZARVOK_FUZZ_SOURCE_remote_config RemoteConfigFuzz.cpp)
set(ZARVOK_FUZZ_SOURCE_names NamesFuzz.cpp)

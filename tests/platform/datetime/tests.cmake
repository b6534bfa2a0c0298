# Cultures other than C are compiled once into the build tree by the tests that
# need them (localedef, no root needed); they skip when that is not possible.
target_compile_definitions(zarvok_platform_tests PRIVATE
  ZARVOK_TEST_LOCALE_DIR="${CMAKE_BINARY_DIR}/test-locales")

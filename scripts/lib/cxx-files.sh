# The project's own C++ files, the ones that its .clang-format lays out: sources, tests,
# benchmarks, fuzz targets and the icon loader. Sourced by scripts/test and scripts/format; run
# from the root.
# shellcheck shell=bash
cxx_files() {
    git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
        'fuzz/*.cpp' 'fuzz/*.h' 'data/*.cpp' 'data/*.h'
}

// The unit that compiles the header the benches share (bench/CMakeLists.txt).

// Fontconfig keeps its patterns until the process ends, behind offsets that the leak checker does
// not follow. The sanitizer's runtime asks for this function by name.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}

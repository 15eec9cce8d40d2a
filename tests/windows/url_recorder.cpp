// Stands in for the browser in the Windows tests: registered as the prefix's handler for http
// and https, it appends the address the shell hands it, as one line of UTF-8, to the file named
// first on its command line, and exits.

#include <cstdio>
#include <string>
#include <windows.h>

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 3) {
        return 2;
    }
    std::FILE* record = _wfopen(argv[1], L"ab");
    if (record == nullptr) {
        return 1;
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, argv[2], -1, nullptr, 0, nullptr, nullptr);
    std::string line(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, argv[2], -1, line.data(), size, nullptr, nullptr);
    line += '\n';
    const bool written = std::fwrite(line.data(), 1, line.size(), record) == line.size();
    return std::fclose(record) == 0 && written ? 0 : 1;
}

// Starts a program the way Explorer, a shortcut or "start /max" does, with a show command in its
// start-up information, waits for it and exits with its exit code.
//
//   show_launcher.exe SHOW-COMMAND PROGRAM.exe [ARGS...]
//
// SHOW-COMMAND is the number of an SW_ constant: 3 (SW_SHOWMAXIMIZED) for "start /max" and
// shortcuts set to run maximised, 7 (SW_SHOWMINNOACTIVE) for "start /min" and shortcuts set to run
// minimised.

#include <cwchar>
#include <string>
#include <windows.h>

namespace {

// A command-line argument quoted so that the program's own parsing gives it back unchanged.
std::wstring Quoted(const wchar_t* argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t* c = argument; *c != L'\0'; ++c) {
        if (*c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(*c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += *c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc < 3) {
        std::fwprintf(stderr, L"usage: show_launcher SHOW-COMMAND PROGRAM.exe [ARGS...]\n");
        return 2;
    }
    std::wstring command;
    for (int i = 2; i < argc; ++i) {
        command += (i > 2 ? L" " : L"") + Quoted(argv[i]);
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(std::wcstoul(argv[1], nullptr, 10));
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(argv[2], command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fwprintf(stderr, L"show_launcher: cannot start %ls (%lu)\n", argv[2], GetLastError());
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

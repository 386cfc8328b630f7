// Helpers of the utility and file-catalogue tests: real files with given bytes, directory
// links, and child processes of the probe program (orn_probe.exe).
#pragma once
#include <windows.h>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace orntest {

// The folder of the running test program, with its trailing backslash.
inline std::wstring ExeFolder() {
  wchar_t buf[MAX_PATH];
  DWORD n = ::GetModuleFileNameW(nullptr, buf, MAX_PATH);
  std::wstring p(buf, n);
  return p.substr(0, p.rfind(L'\\') + 1);
}

inline bool PathExists(const std::wstring& p) { return ::GetFileAttributesW(p.c_str()) != INVALID_FILE_ATTRIBUTES; }

inline void WriteBytes(const std::wstring& path, const std::vector<BYTE>& bytes) {
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, h) << "cannot write the test file";
  DWORD written = 0;
  if (!bytes.empty()) ::WriteFile(h, bytes.data(), (DWORD)bytes.size(), &written, nullptr);
  ::CloseHandle(h);
}

// The Unix path of a Windows path when running under Wine, else empty.
inline std::string UnixPath(const std::wstring& path) {
  typedef char*(CDECL * ToUnix)(LPCWSTR);
  ToUnix toUnix = (ToUnix)(void*)::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
  if (!toUnix) return std::string();
  char* p = toUnix(path.c_str());
  if (!p) return std::string();
  std::string r(p);
  ::HeapFree(::GetProcessHeap(), 0, p);
  return r;
}

// Polls cond for up to 10 s: a Unix program started by Wine is not waited for by its
// handle, so its effect is watched for instead.
template <class F>
bool WaitFor(F cond) {
  for (int i = 0; i < 1000; ++i) {
    if (cond()) return true;
    ::Sleep(10);
  }
  return cond();
}

// Runs a Unix program (Wine starts ELF binaries through CreateProcess); TRUE when it ran.
inline bool RunUnix(const std::wstring& program, const std::string& args) {
  std::wstring cmd = program + L" " + std::wstring(args.begin(), args.end());
  STARTUPINFOW si = {sizeof(si)};
  PROCESS_INFORMATION pi;
  std::vector<wchar_t> line(cmd.begin(), cmd.end());
  line.push_back(0);
  std::wstring exe = L"Z:" + program;
  for (wchar_t& c : exe)
    if (c == L'/') c = L'\\';
  if (!::CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return false;
  ::WaitForSingleObject(pi.hProcess, 10000);
  ::CloseHandle(pi.hThread);
  ::CloseHandle(pi.hProcess);
  return true;
}

inline bool IsDirectoryLink(const std::wstring& p) {
  DWORD a = ::GetFileAttributesW(p.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) && (a & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Makes link a directory link to target (both without trailing backslash): a symbolic link
// where the system makes one, else, under Wine, a Unix symbolic link, which Wine reports as
// a directory reparse point. FALSE when neither works.
inline bool MakeDirLink(const std::wstring& link, const std::wstring& target) {
  const DWORD kDirectory = 0x1, kUnprivileged = 0x2;
  if (::CreateSymbolicLinkW(link.c_str(), target.c_str(), kDirectory | kUnprivileged) && IsDirectoryLink(link))
    return true;
  std::string unixTarget = UnixPath(target), unixLink = UnixPath(link);
  if (unixTarget.empty() || unixLink.empty()) return false;
  RunUnix(L"/bin/ln", "-s \"" + unixTarget + "\" \"" + unixLink + "\"");
  return WaitFor([&] { return IsDirectoryLink(link); });
}

// Removes a link made by MakeDirLink (Wine cannot remove a Unix link through the system).
inline void RemoveDirLink(const std::wstring& link) {
  if (!IsDirectoryLink(link)) return;
  if (::RemoveDirectoryW(link.c_str())) return;
  std::string unixLink = UnixPath(link);
  if (!unixLink.empty() && RunUnix(L"/bin/rm", "-f \"" + unixLink + "\""))
    WaitFor([&] { return !IsDirectoryLink(link); });
}

// A child process with pipes on its standard input and output; killed at destruction if
// it is still running.
class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() {
    CloseInput();
    if (m_pi.hProcess) {
      if (::WaitForSingleObject(m_pi.hProcess, 10000) != WAIT_OBJECT_0) ::TerminateProcess(m_pi.hProcess, 99);
      ::CloseHandle(m_pi.hProcess);
      ::CloseHandle(m_pi.hThread);
    }
    if (m_out) ::CloseHandle(m_out);
  }

  // Starts exe with the arguments; dllFolder is put first on the child's PATH so that a
  // copy of the probe placed elsewhere still finds the libraries.
  bool Start(const std::wstring& exe, const std::wstring& args, const std::wstring& dllFolder) {
    SECURITY_ATTRIBUTES sa = {sizeof(sa), nullptr, TRUE};
    HANDLE inRead, inWrite, outRead, outWrite;
    if (!::CreatePipe(&inRead, &inWrite, &sa, 0)) return false;
    if (!::CreatePipe(&outRead, &outWrite, &sa, 0)) return false;
    ::SetHandleInformation(inWrite, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW si = {sizeof(si)};
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = inRead;
    si.hStdOutput = outWrite;
    si.hStdError = outWrite;
    std::wstring cmd = L"\"" + exe + L"\" " + args;
    std::vector<wchar_t> line(cmd.begin(), cmd.end());
    line.push_back(0);
    std::vector<wchar_t> env = Environment(dllFolder);
    BOOL ok = ::CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, TRUE,
                               CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, env.data(), nullptr, &si, &m_pi);
    ::CloseHandle(inRead);
    ::CloseHandle(outWrite);
    m_in = inWrite;
    m_out = outRead;
    if (!ok) m_pi = PROCESS_INFORMATION();
    return ok != FALSE;
  }

  DWORD Pid() const { return m_pi.dwProcessId; }

  // The next output line (without line end), waiting up to 20 s for it.
  std::string ReadLine() {
    for (int waited = 0; waited < 2000;) {
      size_t eol = m_buffer.find('\n');
      if (eol != std::string::npos) {
        std::string line = m_buffer.substr(0, eol);
        m_buffer.erase(0, eol + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
      }
      DWORD avail = 0;
      if (!::PeekNamedPipe(m_out, nullptr, 0, nullptr, &avail, nullptr)) break;  // child gone
      if (avail == 0) {
        ::Sleep(10);
        ++waited;
        continue;
      }
      char chunk[512];
      DWORD got = 0;
      if (!::ReadFile(m_out, chunk, avail < sizeof(chunk) ? avail : sizeof(chunk), &got, nullptr)) break;
      m_buffer.append(chunk, got);
    }
    std::string rest;
    rest.swap(m_buffer);
    return rest;
  }

  // Every "key=value" line until the child ends.
  std::map<std::string, std::string> ReadAll() {
    std::map<std::string, std::string> r;
    for (int i = 0; i < 32; ++i) {
      std::string line = ReadLine();
      if (line.empty()) break;
      size_t eq = line.find('=');
      if (eq != std::string::npos) r[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return r;
  }

  void CloseInput() {
    if (m_in) {
      ::CloseHandle(m_in);
      m_in = nullptr;
    }
  }

  DWORD Wait() {
    CloseInput();
    DWORD code = 0;
    if (m_pi.hProcess && ::WaitForSingleObject(m_pi.hProcess, 20000) == WAIT_OBJECT_0)
      ::GetExitCodeProcess(m_pi.hProcess, &code);
    return code;
  }

 private:
  static std::vector<wchar_t> Environment(const std::wstring& dllFolder) {
    std::vector<wchar_t> env;
    bool hadPath = false;
    wchar_t* block = ::GetEnvironmentStringsW();
    for (const wchar_t* p = block; *p; p += wcslen(p) + 1) {
      std::wstring var(p);
      if (_wcsnicmp(var.c_str(), L"PATH=", 5) == 0) {
        var = L"PATH=" + dllFolder + L";" + var.substr(5);
        hadPath = true;
      }
      env.insert(env.end(), var.begin(), var.end());
      env.push_back(0);
    }
    ::FreeEnvironmentStringsW(block);
    if (!hadPath) {
      std::wstring var = L"PATH=" + dllFolder;
      env.insert(env.end(), var.begin(), var.end());
      env.push_back(0);
    }
    env.push_back(0);
    return env;
  }

  PROCESS_INFORMATION m_pi = {};
  HANDLE m_in = nullptr;
  HANDLE m_out = nullptr;
  std::string m_buffer;
};

// UTF-8 of a wide string, for comparing with the probe's output.
inline std::string Utf8(const std::wstring& s) {
  int n = ::WideCharToMultiByte(CP_UTF8, 0, s.c_str(), (int)s.size(), nullptr, 0, nullptr, nullptr);
  std::string r((size_t)n, '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, s.c_str(), (int)s.size(), &r[0], n, nullptr, nullptr);
  return r;
}

}  // namespace orntest

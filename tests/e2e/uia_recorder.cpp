// A stand-in for UIAutomationCore.dll that the Windows screen-reader test puts beside the
// installed program: Windows loads a DLL from the program's folder before its own. Every
// function of it that the program's Qt calls is passed on, arguments and answers untouched, to
// the system's own DLL. What Wine's UI Automation delivers to no client is also written down,
// one line each, in uia-events.txt beside the stand-in, for the test to read where it is raised:
//   loaded                              the stand-in was loaded (the first line)
//   notification KIND PROCESSING TEXT   what a screen reader speaks without the focus moving
//   value NAME VALUE                    a control's value changed (a list's chosen entry)
//
// Qt built with MinGW finds each of these functions when it first calls it, by the DLL's bare
// name ("uiautomationcore"). Once the stand-in has loaded the system's DLL, two modules of that
// name are loaded, and Wine's loader answers a bare name with the module it last looked at when
// that is one of the two: the system's, after any call into it through COM on any thread. So
// the test names the stand-in in the program's manifest (uia_recorder.manifest, beside the
// program as PROGRAM.exe.manifest): the loader then answers the bare name with the stand-in's
// own path, every time.

#include <windows.h>

#include <uiautomationclient.h> // the property ids
#include <uiautomationcore.h>

#include <cstdio>
#include <iterator>
#include <string>

extern "C" {
// The system DLL's functions, in the order of the jumps below.
void* agirlik_real[4];
}

// Each passed-on function is one indirect jump: registers and stack stay as the caller left
// them, whatever the function's arguments. The exports are named for the linker in .drectve.
asm(R"(
    .macro passed_on name, index
    .globl \name
    .section .drectve
    .ascii " -export:\name"
    .text
\name:
    jmp *agirlik_real+8*\index(%rip)
    .endm
    passed_on UiaClientsAreListening, 0
    passed_on UiaHostProviderFromHwnd, 1
    passed_on UiaRaiseAutomationEvent, 2
    passed_on UiaReturnRawElementProvider, 3
)");

namespace {

const char* const kPassedOn[] = {"UiaClientsAreListening", "UiaHostProviderFromHwnd",
                                 "UiaRaiseAutomationEvent", "UiaReturnRawElementProvider"};
static_assert(std::size(kPassedOn) == std::size(agirlik_real));

using RaiseNotification = HRESULT(WINAPI*)(IRawElementProviderSimple*, NotificationKind,
                                           NotificationProcessing, BSTR, BSTR);
using RaisePropertyChanged = HRESULT(WINAPI*)(IRawElementProviderSimple*, PROPERTYID, VARIANT,
                                              VARIANT);
RaiseNotification realRaiseNotification;
RaisePropertyChanged realRaisePropertyChanged;
wchar_t logPath[MAX_PATH];

std::string utf8(BSTR text)
{
    const int length = text ? int(SysStringLen(text)) : 0;
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

void writeDown(const std::string& line)
{
    if (FILE* log = _wfopen(logPath, L"ab")) {
        std::fwrite(line.data(), 1, line.size(), log);
        std::fputc('\n', log);
        std::fclose(log);
    }
}

template <typename Function>
bool find(HMODULE dll, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(dll, name)));
    return function != nullptr;
}

bool loadSystemDll(HMODULE self)
{
    wchar_t path[MAX_PATH];
    const UINT folder = GetSystemDirectoryW(path, MAX_PATH);
    if (folder == 0 || folder + 24 >= MAX_PATH)
        return false;
    wcscpy(path + folder, L"\\uiautomationcore.dll");
    const HMODULE real = LoadLibraryW(path);
    if (!real || real == self)
        return false;
    for (std::size_t i = 0; i < std::size(kPassedOn); ++i)
        if (!find(real, kPassedOn[i], agirlik_real[i]))
            return false;
    // The log beside this DLL.
    const DWORD length = GetModuleFileNameW(self, logPath, MAX_PATH);
    wchar_t* slash = wcsrchr(logPath, L'\\');
    if (length == 0 || length >= MAX_PATH || !slash || slash - logPath + 16 >= MAX_PATH)
        return false;
    wcscpy(slash + 1, L"uia-events.txt");
    return find(real, "UiaRaiseNotificationEvent", realRaiseNotification) &&
           find(real, "UiaRaiseAutomationPropertyChangedEvent", realRaisePropertyChanged);
}

} // namespace

extern "C" __declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple* provider, NotificationKind kind,
                              NotificationProcessing processing, BSTR text, BSTR activity)
{
    writeDown("notification\t" + std::to_string(kind) + "\t" + std::to_string(processing) + "\t" +
              utf8(text));
    return realRaiseNotification(provider, kind, processing, text, activity);
}

// A new text value, with the name of the control it belongs to.
extern "C" __declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* provider, PROPERTYID property,
                                           VARIANT before, VARIANT after)
{
    if (property == UIA_ValueValuePropertyId && after.vt == VT_BSTR && provider) {
        VARIANT name;
        VariantInit(&name);
        provider->GetPropertyValue(UIA_NamePropertyId, &name);
        writeDown("value\t" + utf8(name.vt == VT_BSTR ? name.bstrVal : nullptr) + "\t" +
                  utf8(after.bstrVal));
        VariantClear(&name);
    }
    return realRaisePropertyChanged(provider, property, before, after);
}

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID)
{
    // Without the system's DLL to pass calls on to, the stand-in refuses to load.
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    if (!loadSystemDll(self))
        return FALSE;
    writeDown("loaded");
    return TRUE;
}

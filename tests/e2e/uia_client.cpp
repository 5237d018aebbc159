// What a Windows screen reader gets from a window through UI Automation, for the Windows
// screen-reader test: the tree of a top-level window and the events a reader listens to
// (focus, text changed, an entry selected), each written as one line while the test types
// real keys into the program.
//
//   uia_client.exe TITLE   (commands on standard input, one a line)
//     tree TITLE           every element of the top-level window of that caption
//     shown TITLE          whether Windows shows the top-level window of that caption
//     keyboard TITLE       where Windows has the keyboard, when keys stop reaching the window
//                          of that caption: the foreground window, the active, focus and
//                          capture windows of that window's thread, and whether it answers
//     quit                 ends
//
// Output, UTF-8, one line each, fields separated by tabs:
//   element TYPE ID NAME FOCUSABLE LEFT TOP RIGHT BOTTOM KEY DESCRIPTION   (then "end")
//   focus|text|selected TYPE ID NAME                       (as the events come)
//   shown|hidden|no window TITLE
//   keyboard FOREGROUND ACTIVE FOCUS CAPTURE ANSWERS      (each window as: class "title" process)
// TYPE is the UIA control type's number, ID the AutomationId, KEY the access key a reader says
// with the name ("Alt+S"), DESCRIPTION the full description it says after the name and role
// (tabs and line ends in either as spaces). Values, property changes and
// notification events are not there: Wine's UI Automation does not deliver them.
//
// Like a screen reader, which holds the elements it has met (the window in front, the focus and
// their ancestors), the client keeps every element it is given until it ends, starting with the
// window of the caption TITLE before it listens. An element it let go of at once would be the
// last of its kind in the program now and then: COM then withdraws that interface from the
// program's RPC server while a call on it is finishing, and Wine 10's RPC runtime can miss the
// end of that call and wait for it for ever, holding the lock every new element of the program
// needs (the program's thread stops in the next event it raises).

#include <windows.h>

#include <fcntl.h>
#include <initguid.h> // defines the class and interface ids named below
#include <io.h>
#include <shellapi.h>
#include <uiautomation.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace {

std::mutex printing;

// Every element the client has been given, released as it ends (see above).
std::mutex keeping;
std::vector<IUnknown*> kept;

void keep(IUnknown* element)
{
    if (!element)
        return;
    element->AddRef();
    const std::lock_guard<std::mutex> lock(keeping);
    kept.push_back(element);
}

void releaseKept()
{
    const std::lock_guard<std::mutex> lock(keeping);
    for (IUnknown* element : kept)
        element->Release();
    kept.clear();
}

std::string utf8(const wchar_t* text, int length = -1)
{
    if (!text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    if (length < 0 && !out.empty())
        out.pop_back(); // the terminating zero
    return out;
}

std::wstring wide(const std::string& text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring out(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size);
    return out;
}

// One line of output at a time, whichever thread writes it.
void print(const std::string& line)
{
    const std::lock_guard<std::mutex> lock(printing);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string text(BSTR value)
{
    std::string out = utf8(value, value ? int(SysStringLen(value)) : 0);
    SysFreeString(value);
    return out;
}

// A text property cached with an element ("" where it has none), on one line of the output.
std::string cachedText(IUIAutomationElement* element, PROPERTYID property)
{
    VARIANT value;
    VariantInit(&value);
    std::string out;
    if (SUCCEEDED(element->GetCachedPropertyValueEx(property, TRUE, &value)) && value.vt == VT_BSTR)
        out = utf8(value.bstrVal, int(SysStringLen(value.bstrVal)));
    VariantClear(&value);
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return out;
}

// An element's control type, AutomationId and name, from the properties cached with it.
std::string describe(IUIAutomationElement* element)
{
    CONTROLTYPEID type = 0;
    BSTR id = nullptr;
    BSTR name = nullptr;
    element->get_CachedControlType(&type);
    element->get_CachedAutomationId(&id);
    element->get_CachedName(&name);
    return std::to_string(type) + "\t" + text(id) + "\t" + text(name);
}

// The one COM object that answers every kind of event the client asks for.
class Listener : public IUIAutomationFocusChangedEventHandler, public IUIAutomationEventHandler {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IUIAutomationFocusChangedEventHandler))
            *out = static_cast<IUIAutomationFocusChangedEventHandler*>(this);
        else if (iid == __uuidof(IUIAutomationEventHandler))
            *out = static_cast<IUIAutomationEventHandler*>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_references); }
    ULONG STDMETHODCALLTYPE Release() override { return InterlockedDecrement(&m_references); }

    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement* sender) override
    {
        keep(sender);
        print("focus\t" + describe(sender));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE HandleAutomationEvent(IUIAutomationElement* sender,
                                                    EVENTID event) override
    {
        keep(sender);
        print((event == UIA_Text_TextChangedEventId ? "text\t" : "selected\t") + describe(sender));
        return S_OK;
    }

private:
    LONG m_references = 1; // lives on main's stack
};

// A window as a person debugging would name it: its class, its caption and its process's file.
std::string named(HWND window)
{
    if (!window)
        return "none";
    wchar_t buffer[MAX_PATH];
    const int classLength = GetClassNameW(window, buffer, MAX_PATH);
    std::string out = utf8(buffer, classLength);
    const int titleLength = GetWindowTextW(window, buffer, MAX_PATH);
    out += " \"" + utf8(buffer, titleLength) + "\"";
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (const HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process)) {
        DWORD length = MAX_PATH;
        if (QueryFullProcessImageNameW(handle, 0, buffer, &length)) {
            const std::string path = utf8(buffer, int(length));
            out += " " + path.substr(path.find_last_of('\\') + 1);
        }
        CloseHandle(handle);
    }
    return out;
}

void printKeyboard(const std::string& title)
{
    const HWND window = FindWindowW(nullptr, wide(title).c_str());
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (window)
        GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
    DWORD_PTR result = 0;
    const bool answers =
        window && SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, 5000,
                                      &result) != 0;
    print("keyboard\t" + named(GetForegroundWindow()) + "\t" + named(thread.hwndActive) + "\t" +
          named(thread.hwndFocus) + "\t" + named(thread.hwndCapture) + "\t" +
          (answers ? "answers" : "does not answer"));
}

void printTree(IUIAutomation* automation, IUIAutomationCacheRequest* cache,
               const std::string& title)
{
    const HWND window = FindWindowW(nullptr, wide(title).c_str());
    IUIAutomationElement* top = nullptr;
    IUIAutomationCondition* all = nullptr;
    IUIAutomationElementArray* elements = nullptr;
    if (window && SUCCEEDED(automation->ElementFromHandle(window, &top)) &&
        SUCCEEDED(automation->CreateTrueCondition(&all)) &&
        SUCCEEDED(top->FindAllBuildCache(TreeScope_Subtree, all, cache, &elements))) {
        int count = 0;
        elements->get_Length(&count);
        for (int i = 0; i < count; ++i) {
            IUIAutomationElement* element = nullptr;
            if (FAILED(elements->GetElement(i, &element)))
                continue;
            BOOL focusable = FALSE;
            RECT box{};
            element->get_CachedIsKeyboardFocusable(&focusable);
            element->get_CachedBoundingRectangle(&box);
            print("element\t" + describe(element) + "\t" + (focusable ? "1" : "0") + "\t" +
                  std::to_string(box.left) + "\t" + std::to_string(box.top) + "\t" +
                  std::to_string(box.right) + "\t" + std::to_string(box.bottom) + "\t" +
                  cachedText(element, UIA_AccessKeyPropertyId) + "\t" +
                  cachedText(element, UIA_FullDescriptionPropertyId));
            element->Release();
        }
        keep(elements);
        elements->Release();
    } else {
        print("no window\t" + title);
    }
    if (all)
        all->Release();
    if (top) {
        keep(top);
        top->Release();
    }
    print("end");
}

// The element of the top-level window of that caption, kept, and its properties as a tree
// reads them.
void keepWindow(IUIAutomation* automation, IUIAutomationCacheRequest* cache,
                const std::wstring& title)
{
    IUIAutomationElement* top = nullptr;
    const HWND window = FindWindowW(nullptr, title.c_str());
    if (!window || FAILED(automation->ElementFromHandle(window, &top)))
        return;
    keep(top);
    IUIAutomationElement* cached = nullptr;
    if (SUCCEEDED(top->BuildUpdatedCache(cache, &cached))) {
        keep(cached);
        cached->Release();
    }
    top->Release();
}

} // namespace

int main()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
    // Events come on threads of UI Automation's own.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUIAutomation* automation = nullptr;
    if (FAILED(CoCreateInstance(CLSID_CUIAutomation8, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IUIAutomation, reinterpret_cast<void**>(&automation)))) {
        print("no UI Automation");
        return 1;
    }
    IUIAutomationCacheRequest* cache = nullptr;
    automation->CreateCacheRequest(&cache);
    for (PROPERTYID property :
         {UIA_NamePropertyId, UIA_ControlTypePropertyId, UIA_AutomationIdPropertyId,
          UIA_IsKeyboardFocusablePropertyId, UIA_BoundingRectanglePropertyId,
          UIA_AccessKeyPropertyId, UIA_FullDescriptionPropertyId})
        cache->AddProperty(property);

    // The window the client is started beside, held before anything is heard of it.
    int arguments = 0;
    if (LPWSTR* argument = CommandLineToArgvW(GetCommandLineW(), &arguments)) {
        if (arguments > 1)
            keepWindow(automation, cache, argument[1]);
        LocalFree(argument);
    }

    Listener listener;
    IUIAutomationElement* desktop = nullptr;
    automation->GetRootElement(&desktop);
    automation->AddFocusChangedEventHandler(cache, &listener);
    for (EVENTID event : {UIA_Text_TextChangedEventId, UIA_SelectionItem_ElementSelectedEventId})
        automation->AddAutomationEventHandler(event, desktop, TreeScope_Subtree, cache, &listener);
    print("listening");

    char line[1024];
    while (std::fgets(line, sizeof line, stdin)) {
        std::string command(line);
        while (!command.empty() && (command.back() == '\n' || command.back() == '\r'))
            command.pop_back();
        if (command == "quit")
            break;
        if (command.rfind("tree ", 0) == 0)
            printTree(automation, cache, command.substr(5));
        if (command.rfind("keyboard ", 0) == 0)
            printKeyboard(command.substr(9));
        if (command.rfind("shown ", 0) == 0) {
            const std::string title = command.substr(6);
            const HWND window = FindWindowW(nullptr, wide(title).c_str());
            print((!window                   ? "no window\t"
                   : IsWindowVisible(window) ? "shown\t"
                                             : "hidden\t") +
                  title);
        }
    }
    automation->RemoveAllEventHandlers();
    releaseKept();
    desktop->Release();
    cache->Release();
    automation->Release();
    CoUninitialize();
    return 0;
}

/* Stands in for SNESKey9X as a real Win32 program run through Wine: a window
 * titled "SNESKey9X - Default.ski" that records how it was started, whether it
 * could open the profile it was handed, every key it receives and the close
 * request. Alt+H then A opens "About SNESKey9X"; Alt+F, Left, N minimises.
 * The record is one JSON object per line, appended to the file that
 * ZANDREL_STANDIN_LOG names (a Linux path, reached through drive Z:).
 * ZANDREL_STANDIN_TITLE gives the window another title, for a test that runs
 * it as the game a profile starts. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

/* Stays empty when ZANDREL_STANDIN_LOG is not set, and LogRecord then writes nothing. WinMain must
   fill it before the first record. */
static char logPath[MAX_PATH + 3];
static HWND mainWindow;
static int helpMenu;   /* Alt+H seen, waiting for A */
static int fileMenu;   /* 1 after Alt+F, 2 after Alt+F, Left */

/* Adds text as a quoted JSON string behind what out already holds, so out must be a terminated
   string on entry. Text that does not fit is cut, but the closing quote and the terminator still
   go in. */
static void AppendJsonString(char* out, size_t size, const char* text) {
    size_t used = strlen(out);
    if (used + 1 < size) out[used++] = '"';
    /* One escaped control character takes six places, so the margin of 8 leaves room for it, the
       closing quote and the terminator. The unsigned type keeps bytes from 0x80 up from counting
       as negative and being escaped below. */
    for (const unsigned char* c = (const unsigned char*)text; *c && used + 8 < size; ++c) {
        if (*c == '"' || *c == '\\') {
            out[used++] = '\\';
            out[used++] = (char)*c;
        } else if (*c < 0x20) {
            used += (size_t)sprintf(out + used, "\\u%04x", *c);
        } else {
            out[used++] = (char)*c;
        }
    }
    if (used + 1 < size) out[used++] = '"';
    out[used] = '\0';
}

/* Appends one record: `fields` is the JSON text between the braces. */
static void LogRecord(const char* fields) {
    if (!logPath[0]) return;
    /* Binary mode keeps the line end a single "\n" under Windows rules. Opening and closing the
       file for each record lets a test read a line as soon as the event has happened. */
    FILE* log = fopen(logPath, "ab");
    if (!log) return;
    fprintf(log, "{%s}\n", fields);
    fclose(log);
}

/* Builds a record with one optional pair; value must be a string whenever key is one.
   LogEvent("key", "key", "Alt+H") writes {"event":"key","key":"Alt+H"}. */
static void LogEvent(const char* event, const char* key, const char* value) {
    char record[2048] = "\"event\":";
    AppendJsonString(record, sizeof record, event);
    if (key) {
        strcat(record, ",");
        AppendJsonString(record, sizeof record, key);
        strcat(record, ":");
        AppendJsonString(record, sizeof record, value);
    }
    LogRecord(record);
}

static void LogStart(void) {
    char record[8192] = "\"event\":\"start\",\"name\":\"sneskey9x\",\"program\":";
    char folder[MAX_PATH] = "";
    AppendJsonString(record, sizeof record, __argv[0]);
    strcat(record, ",\"args\":[");
    /* Starts at 1 because __argv[0] is already recorded as the program. No arguments give
       "args":[]. */
    for (int i = 1; i < __argc; ++i) {
        if (i > 1) strcat(record, ",");
        AppendJsonString(record, sizeof record, __argv[i]);
    }
    strcat(record, "],\"cwd\":");
    GetCurrentDirectoryA(sizeof folder, folder);
    AppendJsonString(record, sizeof record, folder);
    LogRecord(record);
}

/* Opens and reads the profile the way a Windows program does. */
static void LogProfileOpen(const char* path) {
    char record[4096] = "\"event\":\"open\",\"path\":";
    char text[1024];
    /* Stays 0 when the file cannot be opened, so the terminator below makes text an empty string. */
    DWORD read = 0;
    /* Sharing only reads makes the open fail while another Windows program holds the profile open
       for writing. */
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    const BOOL opened = file != INVALID_HANDLE_VALUE;
    if (opened) {
        /* Reads at most 1023 bytes, which keeps one for the terminator; a longer profile is
           recorded only by its beginning. */
        ReadFile(file, text, sizeof text - 1, &read, NULL);
        CloseHandle(file);
    }
    text[read] = '\0';
    AppendJsonString(record, sizeof record, path);
    strcat(record, opened ? ",\"ok\":true,\"text\":" : ",\"ok\":false,\"text\":");
    AppendJsonString(record, sizeof record, text);
    LogRecord(record);
}

/* Writes the modifiers in a fixed order, then the key, so a test can compare whole strings. A key
   without a name of its own is given by its code: Ctrl+Shift+Enter becomes "Ctrl+Shift+VK_0D". */
static void KeyName(WPARAM key, char* name) {
    name[0] = '\0';
    /* GetKeyState gives the state that belongs to the message being handled, not the keyboard at
       this instant, so quickly sent keys still get the right modifiers. The bit 0x8000 means down. */
    if (GetKeyState(VK_CONTROL) & 0x8000) strcat(name, "Ctrl+");
    if (GetKeyState(VK_MENU) & 0x8000) strcat(name, "Alt+");
    if (GetKeyState(VK_SHIFT) & 0x8000) strcat(name, "Shift+");
    /* The virtual-key codes of letters and digits equal their ASCII codes, so the code can be used
       as the character. */
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
        const char letter[2] = {(char)key, '\0'};
        strcat(name, letter);
    } else if (key == VK_LEFT) {
        strcat(name, "Left");
    } else if (key == VK_RIGHT) {
        strcat(name, "Right");
    } else if (key == VK_UP) {
        strcat(name, "Up");
    } else if (key == VK_DOWN) {
        strcat(name, "Down");
    } else {
        sprintf(name + strlen(name), "VK_%02X", (unsigned)key);
    }
}

/* Closing this window only destroys it. No quit message is posted here, so the main window and the
   message loop go on. */
static LRESULT CALLBACK AboutProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        LogEvent("close", "window", "About SNESKey9X");
        DestroyWindow(window);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

static void OpenAbout(void) {
    LogEvent("about", NULL, NULL);
    /* Created without an owner, so it is a top-level window that can be found by its title and
       closed separately. */
    HWND about = CreateWindowA("StandinAbout", "About SNESKey9X", WS_OVERLAPPEDWINDOW,
                               CW_USEDEFAULT, CW_USEDEFAULT, 240, 120, NULL, NULL,
                               GetModuleHandleA(NULL), NULL);
    ShowWindow(about, SW_SHOWNORMAL);
}

/* Records the key, then moves two small state machines, one for each menu. Modifier presses return
   first: they are not logged and do not disturb a sequence that has begun. */
static void HandleKey(WPARAM key) {
    if (key == VK_CONTROL || key == VK_MENU || key == VK_SHIFT) return;
    char name[64];
    KeyName(key, name);
    LogEvent("key", "key", name);

    const BOOL alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    const BOOL plain = !alt && !(GetKeyState(VK_CONTROL) & 0x8000) &&
                       !(GetKeyState(VK_SHIFT) & 0x8000);
    /* The early return keeps helpMenu set; further down it would be cleared at once. */
    if (alt && key == 'H') {
        helpMenu = 1;
        fileMenu = 0;
        return;
    }
    if (helpMenu && plain && key == 'A') OpenAbout();
    /* Only the key straight after Alt+H counts, so one other key in between cancels the sequence. */
    helpMenu = 0;

    /* Alt+F sets 1, Left sets 2, and N then minimises. A key out of turn, such as N straight after
       Alt+F, falls to the last branch and sets 0. */
    if (alt && key == 'F') {
        fileMenu = 1;
    } else if (fileMenu == 1 && plain && key == VK_LEFT) {
        fileMenu = 2;
    } else if (fileMenu == 2 && plain && key == 'N') {
        fileMenu = 0;
        LogEvent("minimise", NULL, NULL);
        ShowWindow(mainWindow, SW_MINIMIZE);
    } else {
        fileMenu = 0;
    }
}

static LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    /* Keys pressed with Alt arrive as WM_SYSKEYDOWN. Neither message reaches DefWindowProcA, so
       Alt+F4 is recorded as a key and does not close the window. */
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        HandleKey(wParam);
        return 0;
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        return 0; /* no menu bar: Alt+letter must not beep or open the window menu */
    case WM_CLOSE: {
        char title[256];
        /* Read from the window because the title may come from the environment, and before
           DestroyWindow, while there is still a window to ask. */
        GetWindowTextA(window, title, sizeof title);
        LogEvent("close", "window", title);
        DestroyWindow(window);
        return 0;
    }
    case WM_DESTROY:
        /* Makes GetMessageA return 0, which ends the loop in WinMain. */
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    (void)previous;
    (void)commandLine;
    const char* path = getenv("ZANDREL_STANDIN_LOG");
    /* A Linux path such as /tmp/a.log becomes Z:/tmp/a.log; other text is taken as it stands. */
    if (path && path[0] == '/')
        snprintf(logPath, sizeof logPath, "Z:%s", path);
    else if (path)
        snprintf(logPath, sizeof logPath, "%s", path);
    /* Recorded before there is a window, so a start shows in the log even if window creation
       fails. */
    LogStart();
    if (__argc > 1) LogProfileOpen(__argv[1]);

    WNDCLASSA mainClass = {0};
    mainClass.lpfnWndProc = MainProc;
    mainClass.hInstance = instance;
    mainClass.hCursor = LoadCursor(NULL, IDC_ARROW);
    mainClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    mainClass.lpszClassName = "StandinSnesKey9X";
    RegisterClassA(&mainClass);
    /* Copies the main class, so only the procedure and the name differ. OpenAbout needs this class
       to be registered. */
    WNDCLASSA aboutClass = mainClass;
    aboutClass.lpfnWndProc = AboutProc;
    aboutClass.lpszClassName = "StandinAbout";
    RegisterClassA(&aboutClass);

    const char* title = getenv("ZANDREL_STANDIN_TITLE");
    if (!title || !title[0]) title = "SNESKey9X - Default.ski";
    mainWindow = CreateWindowA("StandinSnesKey9X", title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                               CW_USEDEFAULT, 320, 160, NULL, NULL, instance, NULL);
    ShowWindow(mainWindow, show);
    UpdateWindow(mainWindow);
    /* Comes after the window is shown, so a test that waits for this record can then look for the
       window. */
    LogEvent("window", "title", title);

    MSG message;
    /* GetMessageA returns -1 on an error, so the test is for more than 0 and not just for
       non-zero. */
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}

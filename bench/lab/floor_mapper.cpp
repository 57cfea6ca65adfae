// The floor for the pad lab's latency benchmark: the least a pad-to-key mapper can do. It reads
// one pad's event node with a blocking read and, for each change of the pad's south button
// (BTN_SOUTH), writes KEY_A to a uinput keyboard of its own.
// Usage: lab_floor_mapper /dev/input/eventN
#include <fcntl.h>
#include <linux/input.h>
#include <linux/uinput.h>
#include <stdio.h>
#include <string.h>
#include <sys/ioctl.h>
#include <unistd.h>

static int emit(int fd, int type, int code, int value) {
    struct input_event event;
    memset(&event, 0, sizeof event);
    event.type = type;
    event.code = code;
    event.value = value;
    return write(fd, &event, sizeof event) == sizeof event ? 0 : -1;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "Usage: lab_floor_mapper /dev/input/eventN\n");
        return 2;
    }
    int pad = open(argv[1], O_RDONLY | O_CLOEXEC);
    if (pad < 0) {
        perror(argv[1]);
        return 1;
    }
    int keyboard = open("/dev/uinput", O_WRONLY | O_CLOEXEC);
    if (keyboard < 0) {
        perror("/dev/uinput");
        return 1;
    }
    struct uinput_setup setup;
    memset(&setup, 0, sizeof setup);
    setup.id.bustype = BUS_VIRTUAL;
    strcpy(setup.name, "Zandrel lab floor mapper");
    if (ioctl(keyboard, UI_SET_EVBIT, EV_KEY) < 0 || ioctl(keyboard, UI_SET_KEYBIT, KEY_A) < 0 ||
        ioctl(keyboard, UI_DEV_SETUP, &setup) < 0 || ioctl(keyboard, UI_DEV_CREATE) < 0) {
        perror("uinput keyboard");
        return 1;
    }
    struct input_event events[64];
    for (;;) {
        ssize_t n = read(pad, events, sizeof events);
        if (n <= 0) break;
        for (size_t i = 0; i < (size_t)n / sizeof events[0]; ++i) {
            if (events[i].type != EV_KEY || events[i].code != BTN_SOUTH) continue;
            if (emit(keyboard, EV_KEY, KEY_A, events[i].value ? 1 : 0) < 0 ||
                emit(keyboard, EV_SYN, SYN_REPORT, 0) < 0)
                return 1;
        }
    }
    ioctl(keyboard, UI_DEV_DESTROY);
    return 0;
}

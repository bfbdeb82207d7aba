"""Copies one output of a Wayland compositor in the compositor's own pixel format.

    wayland_screencopy.py OUTPUT OUTFILE

Shoots the output named OUTPUT (HEADLESS-1 and the like) through the screencopy protocol
(zwlr_screencopy_manager_v1) and writes its raw buffer to OUTFILE; prints "FORMAT WIDTH HEIGHT
STRIDE" (the wl_shm format as a number). Screenshot tools turn every picture into 8 bits a
channel; this keeps the buffer as the compositor gives it, 10 bits a channel when its output has
them. It speaks the wire protocol itself, with nothing but the standard library.
"""

import array
import mmap
import os
import socket
import struct
import sys

WL_DISPLAY = 1


class Connection:
    def __init__(self):
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ.get("WAYLAND_DISPLAY", "wayland-0"))
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.next_id = 2
        self.handlers = {}  # object id -> function(opcode, payload)
        self.pending = b""

    def new_id(self, handler=None):
        oid = self.next_id
        self.next_id += 1
        if handler:
            self.handlers[oid] = handler
        return oid

    def send(self, oid, opcode, payload=b"", fd=None):
        header = struct.pack("<II", oid, ((8 + len(payload)) << 16) | opcode)
        if fd is None:
            self.sock.sendall(header + payload)
        else:
            self.sock.sendmsg([header + payload], [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", [fd]))])

    def read(self):
        data = self.sock.recv(65536)
        if not data:
            raise SystemExit("the compositor closed the connection")
        self.pending += data
        while len(self.pending) >= 8:
            oid, word = struct.unpack_from("<II", self.pending)
            size = word >> 16
            if len(self.pending) < size:
                break
            payload, self.pending = self.pending[8:size], self.pending[size:]
            if oid == WL_DISPLAY and (word & 0xFFFF) == 0:
                _, code = struct.unpack_from("<II", payload)
                raise SystemExit(f"protocol error {code}: {string_at(payload, 8)[0]}")
            handler = self.handlers.get(oid)
            if handler:
                handler(word & 0xFFFF, payload)

    def roundtrip(self):
        done = []
        callback = self.new_id(lambda opcode, payload: done.append(True))
        self.send(WL_DISPLAY, 0, struct.pack("<I", callback))  # wl_display.sync
        while not done:
            self.read()


def string_at(payload, offset):
    (length,) = struct.unpack_from("<I", payload, offset)
    text = payload[offset + 4 : offset + 4 + length - 1].decode()
    return text, offset + 4 + (length + 3) // 4 * 4


def pack_string(text):
    raw = text.encode() + b"\0"
    return struct.pack("<I", len(raw)) + raw + b"\0" * (-len(raw) % 4)


def main():
    want, out_file = sys.argv[1], sys.argv[2]
    wl = Connection()
    globals_ = {}

    def on_global(opcode, payload):
        if opcode == 0:
            (name,) = struct.unpack_from("<I", payload)
            interface, offset = string_at(payload, 4)
            (version,) = struct.unpack_from("<I", payload, offset)
            globals_.setdefault(interface, []).append((name, version))

    registry = wl.new_id(on_global)
    wl.send(WL_DISPLAY, 1, struct.pack("<I", registry))  # wl_display.get_registry
    wl.roundtrip()

    def bind(interface, name, version, handler=None):
        oid = wl.new_id(handler)
        wl.send(registry, 0, struct.pack("<I", name) + pack_string(interface) + struct.pack("<II", version, oid))
        return oid

    for interface in ("zwlr_screencopy_manager_v1", "zxdg_output_manager_v1", "wl_output"):
        if interface not in globals_:
            raise SystemExit(f"the compositor offers no {interface}")
    # Outputs are told apart by the names their xdg-output gives them.
    names = {}  # output proxy -> its name

    def on_xdg_output(output):
        def handler(opcode, payload):
            if opcode == 3:  # name
                names[output] = string_at(payload, 0)[0]

        return handler

    xdg_output_manager = bind("zxdg_output_manager_v1", globals_["zxdg_output_manager_v1"][0][0], 2)
    for name, _ in globals_["wl_output"]:
        output = bind("wl_output", name, 1)
        wl.send(xdg_output_manager, 1, struct.pack("<II", wl.new_id(on_xdg_output(output)), output))
    shm = bind("wl_shm", globals_["wl_shm"][0][0], 1)
    manager = bind("zwlr_screencopy_manager_v1", globals_["zwlr_screencopy_manager_v1"][0][0], 1)
    wl.roundtrip()
    output = next((proxy for proxy, name in names.items() if name == want), None)
    if output is None:
        raise SystemExit(f"no output {want} (there are {sorted(names.values())})")

    state = {}

    def on_frame(opcode, payload):
        if opcode == 0:  # buffer: format, width, height, stride
            state["buffer"] = struct.unpack_from("<IIII", payload)
        elif opcode == 2:
            state["ready"] = True
        elif opcode == 3:
            state["failed"] = True

    frame = wl.new_id(on_frame)
    wl.send(manager, 0, struct.pack("<Iii", frame, 0, output))  # capture_output, no cursor
    while "buffer" not in state and "failed" not in state:
        wl.read()
    if "failed" in state:
        raise SystemExit("the compositor could not copy the output")
    fmt, width, height, stride = state["buffer"]
    size = stride * height
    fd = os.memfd_create("screencopy")
    os.ftruncate(fd, size)
    pool = wl.new_id()
    wl.send(shm, 0, struct.pack("<Ii", pool, size), fd)  # wl_shm.create_pool
    buffer = wl.new_id()
    wl.send(pool, 0, struct.pack("<IiiiiI", buffer, 0, width, height, stride, fmt))  # create_buffer
    wl.send(frame, 0, struct.pack("<I", buffer))  # copy
    while "ready" not in state and "failed" not in state:
        wl.read()
    if "failed" in state:
        raise SystemExit("the compositor could not copy the output")
    with mmap.mmap(fd, size, mmap.MAP_SHARED, mmap.PROT_READ) as pixels, open(out_file, "wb") as out:
        out.write(pixels[:])
    print(fmt, width, height, stride)


main()

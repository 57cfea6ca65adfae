#!/usr/bin/python3
"""Usage: local_ask.py ADDRESS REQUEST -> prints the answer line of Zandrel or its own SNESKey9X
listening at ADDRESS (a Unix socket), nothing when none listens. Run as the desktop's user: the
programs answer only their own user."""
import socket
import sys

with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as channel:
    channel.settimeout(30)
    try:
        channel.connect(sys.argv[1])
    except OSError:
        sys.exit(0)
    channel.sendall(sys.argv[2].encode() + b"\n")
    answer = b""
    while not answer.endswith(b"\n"):
        chunk = channel.recv(512)
        if not chunk:
            sys.exit(0)
        answer += chunk
    print(answer.decode().rstrip("\n"))

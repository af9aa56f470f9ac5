#!/usr/bin/python3
# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# The loopback FTP server of the test runs (started by start-ftp, never by hand): Debian's
# pyftpdlib with a plain instance, an instance that requires explicit TLS (AUTH TLS) on control
# and data connections, and a silent port that accepts connections and never answers. Every
# listener binds a port the system picks on 127.0.0.1; the ports go to the ready file, written
# whole once everything listens.
#
# Accounts (user = password unless said otherwise):
#   tarvik      writable home with a small tree (readme.txt, binary.bin, lines.txt, docs/...)
#   anonymous   read-only root (pub/hello.txt), any password
#   refused     every login refused with "530 Login refused for this test account."
#   trickle     RETR sent in writes of 512 bytes with a pause of 10 ms after each
#   drop        RETR breaks the data connection after half of the file ("426 ...")
#   stall       RETR sends the first 64 KiB, then nothing more (no reply either) until the client
#               closes its control connection: a server that froze mid-transfer
#   mute        after the login CWD and MKD are never answered, until the client closes its
#               control connection: a server that froze between commands. Each of them is added
#               as a line to mute.log in the server's folder.
#   evil        listings (MLSD and LIST) of every folder that name "../evil", "a/b" and
#               "bad\x01name" beside fine.txt; its read-only home has fine.txt and a folder
#               nest/ with fine.txt, so that a folder can be entered and fine.txt fetched
#   unixlist    MLSD refused; LIST in Unix format, one entry above 4 GiB
#   doslist     MLSD refused; LIST in DOS format, one entry above 4 GiB
import argparse
import os
import select
import socket
import threading
import time

from pyftpdlib.authorizers import AuthenticationFailed, DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, FileProducer, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.ioloop import IOLoop
from pyftpdlib.servers import ThreadedFTPServer

FAKE_LISTINGS = {
    "evil": {
        "MLSD": b"type=file;size=3;modify=20240102030405; ../evil\r\n"
                b"type=file;size=3;modify=20240102030405; a/b\r\n"
                b"type=file;size=3;modify=20240102030405; bad\x01name\r\n"
                b"type=file;size=4;modify=20240102030405; fine.txt\r\n",
        "LIST": b"-rw-r--r--   1 ftp ftp 3 Jan 02 03:04 ../evil\r\n"
                b"-rw-r--r--   1 ftp ftp 3 Jan 02 03:04 a/b\r\n"
                b"-rw-r--r--   1 ftp ftp 3 Jan 02 03:04 bad\x01name\r\n"
                b"-rw-r--r--   1 ftp ftp 4 Jan 02 03:04 fine.txt\r\n",
    },
    "unixlist": {
        "LIST": b"total 3\r\n"
                b"drwxr-xr-x   2 ftp      ftp          4096 Mar 14  2021 archive\r\n"
                b"-rw-r--r--   1 ftp      ftp    5368709120 Feb 29  2020 huge image.iso\r\n"
                b"-rw-r--r--   1 ftp      ftp            12 Jul  4 09:30 notes.txt\r\n"
                b"lrwxrwxrwx   1 ftp      ftp             9 Mar 14  2021 latest -> notes.txt\r\n",
    },
    "doslist": {
        "LIST": b"03-14-21  10:15AM       <DIR>          archive\r\n"
                b"02-29-20  11:59PM           5368709120 huge image.iso\r\n"
                b"07-04-23  12:30PM                   12 notes.txt\r\n",
    },
}


class Authorizer(DummyAuthorizer):
    def validate_authentication(self, username, password, handler):
        if username == "refused":
            raise AuthenticationFailed("Login refused for this test account.")
        super().validate_authentication(username, password, handler)


class TrickleProducer(FileProducer):
    """A file in small writes with a pause after each."""
    buffer_size = 512

    def more(self):
        data = super().more()
        if data:
            time.sleep(0.01)  # the pause between writes that the account is for
        return data


class DroppingProducer(FileProducer):
    """Half of the file, then the data connection breaks."""

    def __init__(self, file, type, size):
        super().__init__(file, type)
        self.left = size // 2

    def more(self):
        if self.left <= 0:
            raise OSError(104, "connection dropped by the test server")
        data = self.file.read(min(self.left, 4096))
        self.left -= len(data)
        return data


class StallingProducer(FileProducer):
    """The first 64 KiB, then the session's thread waits, sending nothing, until the client
    closes the control connection (or sends on it)."""
    sent_before_stall = 64 * 1024

    def __init__(self, file, type, control):
        super().__init__(file, type)
        self.left = self.sent_before_stall
        self.control = control

    def more(self):
        if self.left > 0:
            data = self.file.read(min(self.left, 4096))
            self.left -= len(data)
            return data
        select.select([self.control], [], [])
        raise OSError(104, "the client left the stalled transfer")


def wait_for_the_client_to_go(handler, command, path):
    """A frozen session: no answer until the client closes its control connection (or sends
    more); the command is recorded first."""
    with MUTE_LOG_LOCK:
        with open(MUTE_LOG, "a") as log:
            log.write("%s %s\n" % (command, path))
    select.select([handler.socket], [], [])


# CWD tries the folder with the process's own working folder (os.chdir) and goes back to the
# one it found: with a thread per session, one session's CWD could leave the process in a
# folder that another session then removes, and every later CWD of every session would fail.
# CWDs take turns, each starting from a folder that no session removes.
CWD_LOCK = threading.Lock()
STEADY_FOLDER = "/"
MUTE_LOG = os.devnull
MUTE_LOG_LOCK = threading.Lock()


class FaultsMixin:
    auth_failed_timeout = 0
    use_sendfile = False

    def ftp_CWD(self, path):
        if self.username == "mute":
            return wait_for_the_client_to_go(self, "CWD", path)
        with CWD_LOCK:
            os.chdir(STEADY_FOLDER)
            return super().ftp_CWD(path)

    def ftp_MKD(self, path):
        if self.username == "mute":
            return wait_for_the_client_to_go(self, "MKD", path)
        return super().ftp_MKD(path)

    def _fake(self, command):
        return FAKE_LISTINGS.get(self.username or "", {}).get(command)

    def ftp_MLSD(self, path):
        if self.username in FAKE_LISTINGS:
            data = self._fake("MLSD")
            if data is None:
                self.respond('500 Command "MLSD" not understood.')
                return None
            self.push_dtp_data(data, cmd="MLSD")
            return path
        return super().ftp_MLSD(path)

    def ftp_LIST(self, path):
        data = self._fake("LIST")
        if data is not None:
            self.push_dtp_data(data, cmd="LIST")
            return path
        return super().ftp_LIST(path)

    def ftp_RETR(self, file):
        if self.username not in ("trickle", "drop", "stall"):
            return super().ftp_RETR(file)
        try:
            fd = self.run_as_current_user(self.fs.open, file, "rb")
        except OSError as err:
            self.respond("550 %s." % err.strerror)
            return None
        if self.username == "trickle":
            producer = TrickleProducer(fd, self._current_type)
        elif self.username == "stall":
            producer = StallingProducer(fd, self._current_type, self.socket)
        else:
            producer = DroppingProducer(fd, self._current_type, os.fstat(fd.fileno()).st_size)
        self.push_dtp_data(producer, isproducer=True, file=fd, cmd="RETR")
        return file


class PlainHandler(FaultsMixin, FTPHandler):
    pass


class TlsDataHandler(TLS_DTPHandler):
    """A client may begin the data connection's handshake before it sends the command that
    uses the connection (curl does): the handshake goes on instead of being taken for a
    disconnect."""

    def readable(self):
        if self._ssl_accepting:
            return True
        return super().readable()


class TlsHandler(FaultsMixin, TLS_FTPHandler):
    tls_control_required = True
    tls_data_required = True
    dtp_handler = TlsDataHandler


def make_tree(folder):
    home = os.path.join(folder, "home")
    os.makedirs(os.path.join(home, "docs", "sub"), exist_ok=True)
    with open(os.path.join(home, "readme.txt"), "w") as f:
        f.write("Hello from the test server.\n")
    with open(os.path.join(home, "lines.txt"), "wb") as f:
        f.write(b"first\r\nsecond\r\nthird\r\n")
    with open(os.path.join(home, "binary.bin"), "wb") as f:
        f.write(bytes(range(256)) * 16)
    with open(os.path.join(home, "docs", "guide.txt"), "w") as f:
        f.write("guide\n")
    with open(os.path.join(home, "docs", "sub", "deep.txt"), "w") as f:
        f.write("deep\n")
    anon = os.path.join(folder, "anon")
    os.makedirs(os.path.join(anon, "pub"), exist_ok=True)
    with open(os.path.join(anon, "pub", "hello.txt"), "w") as f:
        f.write("hello anonymous\n")
    faults = os.path.join(folder, "faults")
    os.makedirs(faults, exist_ok=True)
    with open(os.path.join(faults, "small.bin"), "wb") as f:
        f.write(bytes((i * 7) % 251 for i in range(64 * 1024)))
    with open(os.path.join(faults, "large.bin"), "wb") as f:
        f.write(bytes((i * 13) % 251 for i in range(4 * 1024 * 1024)))
    evil = os.path.join(folder, "evil")
    os.makedirs(os.path.join(evil, "nest"), exist_ok=True)
    for name in ("fine.txt", os.path.join("nest", "fine.txt")):
        with open(os.path.join(evil, name), "w") as f:
            f.write("fine")
    return home, anon, faults, evil


def make_authorizer(home, anon, faults, evil):
    authorizer = Authorizer()
    authorizer.add_user("tarvik", "tarvik", home, perm="elradfmwMT")
    authorizer.add_anonymous(anon)
    for user in ("trickle", "drop", "stall", "unixlist", "doslist"):
        authorizer.add_user(user, user, faults, perm="elr")
    # MKD allowed, so that it reaches the frozen session instead of being refused.
    authorizer.add_user("mute", "mute", faults, perm="elrm")
    authorizer.add_user("evil", "evil", evil, perm="elr")
    authorizer.add_user("refused", "refused", faults, perm="elr")
    return authorizer


def serve(handler):
    # Each instance has a loop of its own: the shared one cannot serve two from two threads.
    server = ThreadedFTPServer(("127.0.0.1", 0), handler, ioloop=IOLoop())
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    return server.socket.getsockname()[1]


def silent_listener():
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    held = []

    def accept():
        while True:
            connection, _ = listener.accept()
            held.append(connection)  # kept open, never answered

    threading.Thread(target=accept, daemon=True).start()
    return listener.getsockname()[1]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", required=True)
    parser.add_argument("--passive", required=True, help="first port of the passive range")
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--ready", required=True)
    args = parser.parse_args()

    global STEADY_FOLDER, MUTE_LOG
    STEADY_FOLDER = args.folder
    MUTE_LOG = os.path.join(args.folder, "mute.log")
    home, anon, faults, evil = make_tree(args.folder)
    authorizer = make_authorizer(home, anon, faults, evil)
    first = int(args.passive)
    for handler in (PlainHandler, TlsHandler):
        handler.authorizer = authorizer
        # A port of the range that another run holds is skipped; when all are taken the server
        # falls back on a port the system picks.
        handler.passive_ports = range(first, first + 40)
        handler.banner = "TarvikSQL test FTP server ready."
    TlsHandler.certfile = args.cert
    TlsHandler.keyfile = args.key

    plain = serve(PlainHandler)
    tls = serve(TlsHandler)
    silent = silent_listener()
    temp = args.ready + ".part"
    with open(temp, "w") as f:
        f.write("PORT=%d\nTLS_PORT=%d\nSILENT_PORT=%d\nHOME=%s\nANON=%s\n" % (plain, tls, silent, home, anon))
    os.rename(temp, args.ready)
    threading.Event().wait()


if __name__ == "__main__":
    import logging
    logging.basicConfig(level=logging.WARNING)
    main()

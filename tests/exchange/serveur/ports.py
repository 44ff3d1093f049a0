"""What the stand-in servers share: a port of 127.0.0.1 that never takes a connection."""

import socket
import time

SOURDS = []  # kept open for the run


def port_sourd():
    # A listening socket whose queue of one is already full: the system drops the next attempts
    # to connect unanswered, as a host that drops them would.
    ecoute = socket.socket()
    ecoute.bind(("127.0.0.1", 0))
    ecoute.listen(0)
    port = ecoute.getsockname()[1]
    SOURDS.append(ecoute)
    for _ in range(2):
        remplissage = socket.socket()
        remplissage.setblocking(False)
        try:
            remplissage.connect(("127.0.0.1", port))
        except BlockingIOError:
            pass
        SOURDS.append(remplissage)
    time.sleep(0.1)
    return port

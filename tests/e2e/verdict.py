# SPDX-License-Identifier: MIT
"""The end of a test program's run: "passed", or "FAILED:" and why, with
the end of a server's log when the server may be the cause.
"""
import contextlib

import child
from waiting import Failure


def verdict(test):
    """Runs test() as a test program's whole run and returns its exit
    status: 0 after "passed", 1 after "FAILED:" and why. SIGTERM (ctest's
    time-out) ends the run as an exit, so every with-block still takes its
    programs down."""
    child.exit_on_terminate()
    try:
        test()
    except Failure as failure:
        print("FAILED:", failure)
        return 1
    print("passed")
    return 0


@contextlib.contextmanager
def log_on_failure(name, service):
    """Shows the end of the service's log when the test inside fails."""
    try:
        yield service
    except Failure:
        print("%s's log ends:\n%s" % (name, service.log_tail()))
        raise

#pragma once

#include <sys/types.h>

/// Processor time of all the threads of another process so far, in seconds; 0 when it cannot be read.
double cpu_seconds_of_process(pid_t process);

/// The X server of this program's display, from the credentials of its local socket; 0 when it is not on this machine.
pid_t x_server_process();

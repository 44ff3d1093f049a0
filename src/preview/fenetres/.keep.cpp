// Keeps the library non-empty while the subsystem grows.

package org.brindelle.host;

import java.util.ArrayList;
import java.util.List;

/** Every call the game made on this host, in order, written as "method(arg, ...)". */
public final class HostLog {
    private static final List<String> calls = new ArrayList<>();

    private HostLog() {}

    public static synchronized void record(String method, String... args) {
        calls.add(method + "(" + String.join(", ", args) + ")");
    }

    public static synchronized List<String> calls() {
        return new ArrayList<>(calls);
    }
}

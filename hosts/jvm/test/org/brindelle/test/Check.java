package org.brindelle.test;

import java.util.List;

/** The test's assertions: a failure stops the case with what was expected. */
final class Check {
    private Check() {}

    static final class Failure extends RuntimeException {
        private static final long serialVersionUID = 1L;

        Failure(String message) {
            super(message);
        }
    }

    static void that(boolean condition, String failure) {
        if (!condition) throw new Failure(failure);
    }

    static void sameCalls(List<String> expected, List<String> actual) {
        if (expected.equals(actual)) return;
        StringBuilder why = new StringBuilder("the host calls differ\n");
        int n = Math.max(expected.size(), actual.size());
        for (int i = 0; i < n; ++i) {
            String e = i < expected.size() ? expected.get(i) : "(none)";
            String a = i < actual.size() ? actual.get(i) : "(none)";
            why.append(e.equals(a) ? "   " : " ! ").append(String.format("%-40s %s%n", e, a));
        }
        throw new Failure(why.toString());
    }
}

# Sets each figure the benches print ("group<TAB>figure<TAB>value") beside the same figure of the
# baseline, as new / baseline / change; other lines pass through as notes.
#   awk -f report.awk BASELINE.tsv -            the report
#   awk -v save=FILE -f report.awk BASELINE.tsv -   the report, and FILE written as the new baseline
BEGIN { FS = "\t" }
FILENAME != "-" {
    if ($0 !~ /^#/ && NF == 3) { base[$1 FS $2] = $3; order[++n] = $1 FS $2 }
    next
}
NF == 3 && $3 ~ /^-?[0-9.e+-]+$/ {
    key = $1 FS $2
    if (!headed++) printf "%-36s %10s %10s %9s\n", "", "new", "baseline", "change"
    if ($1 != group) { printf "%s\n", $1; group = $1 }
    if (key in base) {
        b = base[key]
        if (b == $3) change = "same"
        else if (b == 0) change = "was 0"
        else change = sprintf("%+.1f%%", ($3 - b) * 100 / b)
        printf "  %-34s %10s %10s %9s\n", $2, fmt($3), fmt(b), change
    } else {
        printf "  %-34s %10s %10s %9s\n", $2, fmt($3), "-", "new"
    }
    fresh[key] = $3
    if (!(key in base)) order[++n] = key
    fflush()
    next
}
{ group = ""; print; fflush() }
function fmt(v) {
    if (v == int(v) && v < 1e9 && v > -1e9) return sprintf("%d", v)
    return sprintf(v >= 100 || v <= -100 ? "%.1f" : "%.2f", v)
}
END {
    if (save == "") exit
    # Figures this run did not measure keep their old value.
    print "# The figures ./run bench compares with: group, figure, value. Written by" > save
    print "# ./run bench --save-baseline (" stamp ")." > save
    for (i = 1; i <= n; i++) {
        k = order[i]
        if (k in fresh) print k FS fresh[k] > save
        else if (k in base) print k FS base[k] > save
    }
}

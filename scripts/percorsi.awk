# Shared by include_check.sh and module_check.sh.
# A path without its "." and ".." steps and doubled slashes: its steps joined
# by "/", with no leading "/" (a caller that wants an absolute path adds it).
function normale(path,    n, p, q, i, k, out) {
    n = split(path, p, "/"); k = 0
    for (i = 1; i <= n; i++) {
        if (p[i] == "" || p[i] == ".") continue
        if (p[i] == "..") { if (k > 0) k--; continue }
        q[++k] = p[i]
    }
    out = ""
    for (i = 1; i <= k; i++) out = out (i > 1 ? "/" : "") q[i]
    return out
}

# Writes QM's SHA-256 beside it, as QM.sha256: the hash in hex and a newline.
file(SHA256 ${QM} hash)
file(WRITE ${QM}.sha256 "${hash}\n")

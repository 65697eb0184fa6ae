"""MP3 files from synthesized buffers, through the lame encoder of Debian's lame package."""

import shutil
import subprocess
import tempfile
from pathlib import Path

# Mono, constant bit rate, no ID3 tag: the same samples always give the same bytes.
LAME = ["lame", "--quiet", "-m", "m", "-q", "2"]


def encode(buffer, path, bitrate, loudness_db):
    if shutil.which("lame") is None:
        raise RuntimeError("lame is not installed; run scripts/install-deps --assets")
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder) / "sound.wav"
        buffer.write_wav(wav, loudness_db)
        subprocess.run([*LAME, "-b", str(bitrate), str(wav), str(path)], check=True)

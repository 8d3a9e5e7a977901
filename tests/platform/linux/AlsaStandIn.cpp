// A stand-in for ALSA's library from an older or cut-down build: every function the speaker takes
// but the last of its list. Only the names matter; nothing here is ever called.
extern "C" {
void snd_lib_error_set_handler() {}
void snd_pcm_open() {}
void snd_pcm_set_params() {}
void snd_pcm_close() {}
void snd_pcm_writei() {}
void snd_pcm_wait() {}
void snd_pcm_recover() {}
void snd_pcm_state() {}
}

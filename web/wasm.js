// Reading what the instrument's WebAssembly leaves in its memory.

// The zero-terminated text at address.
export function cString(instrument, address) {
  const memory = instrument.HEAPU8;
  let end = address;
  while (memory[end] !== 0) ++end;
  return new TextDecoder().decode(memory.subarray(address, end));
}

/* Export decoration of the system's shared libraries.
 *
 * ZZ_EXPORT makes a function one of its library's visible symbols (everything else is built
 * hidden). STDCALL is the platform's standard calling convention: __stdcall on 32-bit Windows,
 * where the called function removes its arguments, and the default convention elsewhere. */
#ifndef ZZ_PLATFORM_LIBRARY_EXPORT_H_
#define ZZ_PLATFORM_LIBRARY_EXPORT_H_

#if defined(_WIN32) && !defined(_WIN64)
#define STDCALL __stdcall
#else
#define STDCALL
#endif

#if defined(_WIN32)
#define ZZ_EXPORT __declspec(dllexport)
#else
#define ZZ_EXPORT __attribute__((visibility("default")))
#endif

#endif /* ZZ_PLATFORM_LIBRARY_EXPORT_H_ */

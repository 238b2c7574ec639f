/* Export and linkage macros of the libtr104 public interface.
 * Included by tr104.h; not meant to be included on its own. */
#ifndef TR104_EXPORT_H
#define TR104_EXPORT_H

#if defined(TR104_BUILDING_LIBRARY)
#define TR104_API __attribute__((visibility("default")))
#else
#define TR104_API
#endif

#ifdef __cplusplus
#define TR104_BEGIN_DECLS extern "C" {
#define TR104_END_DECLS }
#define TR104_NOEXCEPT noexcept
#else
#define TR104_BEGIN_DECLS
#define TR104_END_DECLS
#define TR104_NOEXCEPT
#endif

#if defined(__GNUC__)
#define TR104_PRINTF(fmt, first) __attribute__((format(printf, fmt, first)))
#else
#define TR104_PRINTF(fmt, first)
#endif

#endif

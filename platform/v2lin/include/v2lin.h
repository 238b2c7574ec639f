/* The kernel-services layer: VxWorks-style watchdog timers on POSIX threads.
 * Only what libtr104 needs: the layer's start, and one-shot millisecond
 * watchdogs whose handlers run one after another on the layer's timer thread. */
#ifndef V2LIN_H
#define V2LIN_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct v2lin_wdog *WDOG_ID;
typedef int (*FUNCPTR)(int);

#define OK 0
#define ERROR (-1)

/* Adopts the calling thread as the root task and starts the timer thread.
 * 0 when started (also on a second call, which starts no second thread),
 * -1 when the thread cannot be created.
 *
 * Calling it first is not required: the first wdStart starts the timer thread
 * as well, so a watchdog armed before v2lin_init fires on time all the same. */
int v2lin_init(void);

/* A new, unarmed watchdog, or NULL. Watchdogs live as long as the process. */
WDOG_ID wdCreate(void);

/* Arms the watchdog once: after nDelayMs (below 1 counts as 1) the timer thread
 * calls pRoutine(nParameter), no earlier than the delay and normally within
 * about 50 ms after it; the return value of pRoutine is ignored. Arming an
 * armed watchdog restarts it from now, with the new routine and parameter.
 * -1 for an invalid watchdog (NULL or not made by wdCreate), a null routine,
 * or when the timer thread cannot be started; else 0.
 *
 * All handlers run on the one timer thread, one after another, never on the
 * caller's thread, and with no lock of this layer held: a handler may call
 * wdStart, wdCancel and v2linWdFireNow on itself or any other watchdog. A
 * handler that takes long delays every other watchdog; it must not throw. */
int wdStart(WDOG_ID wdId, int nDelayMs, FUNCPTR pRoutine, int nParameter);

/* Disarms the watchdog; its handler is not called. 0, or -1 for an invalid
 * watchdog; cancelling an unarmed watchdog is harmless and returns 0.
 *
 * Racing with expiry: once wdCancel has returned, the handler of the arming
 * it cancelled does not start. If the timer thread had already taken that
 * arming (it had expired and the handler has started or is just starting),
 * the cancel cannot stop it: wdCancel still returns 0 and does not wait for
 * the handler to finish. A caller that must know may have the handler check
 * state of its own, under its own lock. */
int wdCancel(WDOG_ID wdId);

/* Test hooks.
 *
 * v2linWdFireNow disarms an armed watchdog and runs its handler on the timer
 * thread at once (after any handler already running there), returning when
 * the handler has finished: 0, or -1 when the watchdog is invalid or not
 * armed. Called from a handler, i.e. on the timer thread itself, it runs the
 * handler in place before returning. Since it waits for the timer thread, the
 * caller must not hold a lock that a running handler needs.
 *
 * v2linWdIsArmed: 1 armed, 0 not (never armed, cancelled, or its handler has
 * been taken to run), -1 invalid. */
int v2linWdFireNow(WDOG_ID wdId);
int v2linWdIsArmed(WDOG_ID wdId);

#ifdef __cplusplus
}
#endif

#endif

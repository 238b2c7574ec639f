/* Text and address helpers.
 *
 * Every text argument is a NUL-terminated string unless a length is given;
 * no helper reads past the terminator (or past the stated length) nor writes
 * past the buffer sizes stated below. "Blank" means the space character only.
 * Letters, digits and case are ASCII, whatever the locale.
 *
 * IPv4 addresses and masks held in a 32-bit unsigned int are in network byte
 * order on every host, as inet_addr and inet_ntoa use them.
 *
 * Dotted IPv4 texts are read strictly: exactly four parts, each one or more
 * decimal digits worth at most 255. Leading zeros are allowed and always read
 * as decimal ("010" is ten, never octal); hexadecimal ("0x") and the short
 * forms ("1.2.3", "10.1") are refused.
 *
 * None of the helpers keeps state or uses a static buffer; all are safe to
 * call from several threads as long as they do not share an out buffer.
 * Part of tr104.h; include that header instead. */
#ifndef TR104_UTIL_H
#define TR104_UTIL_H

#include "tr104/export.h"

TR104_BEGIN_DECLS

/* An IP address with its prefix length (24 bytes).
 * unType: 1 IPv4, 2 IPv6. aAddr: the address in network byte order; an IPv4
 * address fills the first 4 bytes and the other 12 are zero. ucPrefixLen at
 * offset 20; aReserved zero. */
typedef struct CommIpAddr {
    unsigned int unType;
    unsigned char aAddr[16];
    unsigned char ucPrefixLen;
    unsigned char aReserved[3];
} CommIpAddr;

/* When nonzero, rvSkipAllInvalidSpaceInSdp prints the text before and after. */
TR104_API extern int sdpMdy;
/* When nonzero, CommIpv6AddrPrint and CommIpv6StrPrint print the record. */
TR104_API extern int nIpv6TestFlag;

/* ---- Texts ---- */

/* Compares without regard to ASCII case. -1 when either is null; else the
 * difference of the first differing lower-cased characters (as unsigned
 * char), -1 when a is a proper prefix of b, 1 when b is a proper prefix of a,
 * 0 when equal. */
TR104_API int stricmp(const char *a, const char *b) TR104_NOEXCEPT;

/* 1 when every character is a decimal digit (the empty text too); 0 for null
 * or any other character. */
TR104_API int validDecimal(const char *pText) TR104_NOEXCEPT;

/* As validDecimal, but the first character may be '-'. 0 for null. */
TR104_API int rvValidDecimal(const char *pText) TR104_NOEXCEPT;

/* Removes the blanks at both ends of the text, in place. Null does nothing. */
TR104_API void delete_space_from_string(char *pText) TR104_NOEXCEPT;

/* Keeps only the decimal digits of the text, in place and in order, and
 * terminates it; returns how many were kept (0 for null). */
TR104_API int rvGetNumberFromStr(char *pText) TR104_NOEXCEPT;

/* Turns a text of hexadecimal digit pairs into bytes: pOut must hold
 * strlen(pText) / 2 bytes. A character that is no hexadecimal digit counts as
 * 0. Returns 1; 0 (nothing written) for a null argument or an odd length. */
TR104_API int rvConvertStrToHexs(const char *pText, unsigned char *pOut) TR104_NOEXCEPT;

/* Pads the text to nWidth characters with cFill, in front when nLeft is
 * nonzero and behind otherwise, and terminates it; pText must hold
 * nWidth + 1 bytes. Returns 1, also when nWidth is not above the text's length
 * (text unchanged). Returns 0 (text unchanged) for a null text, a text of 255
 * characters or more, a width above 255 or a fill character of 0. */
TR104_API int rvFillStringWithChar(char *pText, char cFill, int nWidth, int nLeft) TR104_NOEXCEPT;

/* Within the first nLength bytes of pBuffer (a NUL is an ordinary byte here),
 * removes every blank that follows a blank by moving the rest forward; each
 * removed blank is put back at the end, so the nLength bytes stay nLength
 * bytes. Nothing happens for a null buffer or nLength <= 0. */
TR104_API void rvSkipAllRedundantSpace(char *pBuffer, int nLength) TR104_NOEXCEPT;

/* Normalises the white space of an SDP text within the first nLength bytes of
 * pBuffer. White space elements are the blank, the line feed, and a carriage
 * return followed by a line feed; in each run of them one element stays: the
 * first line end of the run if it has one, else one blank. The removed bytes
 * reappear as blanks at the end, so the length stays. With sdpMdy set, prints
 * the text (up to its NUL or nLength bytes) before and after. Nothing happens
 * for a null buffer or nLength <= 0. */
TR104_API void rvSkipAllInvalidSpaceInSdp(char *pBuffer, int nLength) TR104_NOEXCEPT;

/* Reads a list like "1,3~5,8" into pOut. The text is split at ',' in place.
 * Each item is a number or a range a~b; blanks around numbers are ignored
 * and empty items ("1,,2", a trailing ',') are skipped.
 * Numbers and the members of ranges are written in order to pOut (which must
 * hold nCapacity entries) until nCapacity entries are there; the rest of the
 * text is still checked. *pCount receives the number written, on failure too.
 * Results: 1 success (an empty or all-blank text is an empty list);
 * -1 a null text or count, a null pOut with nCapacity > 0, or a number (or the
 *    lower bound of a range) that is empty or not decimal;
 * -2 a number outside nMin to nMax or above 65535;
 * -4 the upper bound of a range empty or not decimal;
 * -5 b below a, a below nMin, a or b above nMax, or b above 65535. */
TR104_API int rvResolveNumList(char *pText, int nMin, int nMax, int nCapacity, unsigned short *pOut,
                               int *pCount) TR104_NOEXCEPT;

/* ---- Addresses ---- */

/* 0 for a null or empty text and for a dotted IPv4 address, -1 otherwise.
 * Blanks at the ends of each part are allowed ("192. 168 .1.1"). A text
 * longer than 20 characters is refused. */
TR104_API int check_ipaddr(const char *pText) TR104_NOEXCEPT;

/* -1 for null, empty or 69 characters or more; 0 when the text contains a
 * letter (a host name); -1 for any character other than digits and dots, for
 * anything but a dotted IPv4 address, and for 255.255.255.255 and 0.0.0.0;
 * 1 for a valid dotted IPv4 address. */
TR104_API int rvVerifyIpValid(const char *pText) TR104_NOEXCEPT;

/* -1 for null or empty; 1 for a dotted IPv4 text, 2 for an IPv6 text,
 * 0 otherwise (also for texts of 64 characters or more). */
TR104_API int CommCheckIpValid(const char *pText) TR104_NOEXCEPT;

/* Copies type, address and prefix length, zeroing the reserved bytes.
 * 1, or 0 for a null record. */
TR104_API int CommIpAddrCopy(CommIpAddr *pDstAddr, const CommIpAddr *pSrcAddr) TR104_NOEXCEPT;

/* 1 when type, the 16 address bytes and the prefix length are equal, else 0.
 * A null record prints a message and gives 0. */
TR104_API int CommIpAddrCompare(const CommIpAddr *pDstAddr, const CommIpAddr *pSrcAddr) TR104_NOEXCEPT;

/* 1 when stSubnet is the IPv6 loopback (type 2, ::1, prefix 0); otherwise 1
 * when both records have the same type and the first n bits of their
 * addresses agree, n being the prefix length of stSubnet (at most 32 for
 * IPv4, 128 otherwise); else 0. */
TR104_API int CommIpAddrInSameSubnet(CommIpAddr stAddr, CommIpAddr stSubnet) TR104_NOEXCEPT;

/* Writes the address text of *pAddr into pOut (46 bytes hold any address)
 * and its prefix length into *pucPrefixLen; returns 1. At most unOutSize - 1
 * characters and a terminating zero are written (a longer text is cut); a
 * size of 0 writes no text. 0 for a null argument (with a message) or a type
 * other than 1 and 2. */
TR104_API int CommGetIpStrByValue(char *pOut, unsigned char *pucPrefixLen, const CommIpAddr *pAddr,
                                  unsigned int unOutSize) TR104_NOEXCEPT;

/* Fills *pAddr from an IPv4 or IPv6 text and the prefix length; 1. 0 with a
 * message for a null argument or a text that is neither (*pAddr unchanged). */
TR104_API int CommGetIpValueByStr(CommIpAddr *pAddr, const char *pText, unsigned char ucPrefixLen) TR104_NOEXCEPT;

/* Writes the dotted text of unAddr into pOut, which must hold 16 bytes;
 * 0, or -1 for a null pOut. */
TR104_API int CommIpAddrUnIntToStr(unsigned int unAddr, char *pOut) TR104_NOEXCEPT;

/* The value of a dotted IPv4 text; all ones for null or an invalid text. */
TR104_API unsigned int CommIpAddrStrToUnInt(const char *pText) TR104_NOEXCEPT;

/* The mask of a prefix length; only the low 8 bits of unBits count.
 * 0, or -1 (nothing written) for a null pMask or more than 32 bits. */
TR104_API int CommIpMaskFromBitToUnInt(unsigned int *pMask, unsigned int unBits) TR104_NOEXCEPT;

/* The prefix length of a mask: 0 for 0, else 32 minus the number of trailing
 * zero bits (the mask is not checked for contiguity). 0, or -1 for a null
 * pBits. */
TR104_API int CommIpMaskFromUnIntToBit(unsigned int *pBits, unsigned int unMask) TR104_NOEXCEPT;

/* The IPv4 address and the mask of a record: the address is all ones for a
 * record that is not IPv4; the mask is all ones for a prefix above 32.
 * 0, or -1 when an output is null. */
TR104_API int CommGetIp4FromIpAddr(unsigned int *pAddr, unsigned int *pMask, CommIpAddr stAddr) TR104_NOEXCEPT;

/* Makes *pAddr the IPv4 record of unAddr with the prefix length of unMask;
 * 0, or -1 for a null record. */
TR104_API int CommGetIpAddrFromIp4(CommIpAddr *pAddr, unsigned int unAddr, unsigned int unMask) TR104_NOEXCEPT;

/* No lookup is made: 0 without writing anything, -1 for a null pMac. */
TR104_API int CommGetMacFromIp(unsigned char *pMac, const CommIpAddr *pAddr) TR104_NOEXCEPT;

/* Always -1. */
TR104_API int nat_nd6_lookup_cmd(void) TR104_NOEXCEPT;

/* With nIpv6TestFlag set, prints the label and the record's address bytes,
 * prefix length and type; a null argument prints a message. */
TR104_API void CommIpv6AddrPrint(const CommIpAddr *pAddr, const char *pLabel) TR104_NOEXCEPT;

/* As CommIpv6AddrPrint, with the address as text. */
TR104_API void CommIpv6StrPrint(const CommIpAddr *pAddr, const char *pLabel) TR104_NOEXCEPT;

/* Sets the close-on-exec flag of a descriptor: 0, or -1 for a negative
 * descriptor or when that fails. */
TR104_API int CommSocketSetCloseExec(int nFd) TR104_NOEXCEPT;

TR104_END_DECLS

#endif

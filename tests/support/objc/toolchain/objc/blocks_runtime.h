/* GNUstep's Foundation headers include this header when blocks are enabled
 * (-fblocks), and Debian's gcc Objective-C run time ships no blocks run time.
 * The headers need only these two declarations; nothing the tests compile
 * copies a block, so no definition is linked. */
void *_Block_copy(const void *);
void _Block_release(const void *);

/* The header the collector file imports ahead of the category files. The
 * stand-in has no internals beyond what KELPCore.h declares, so it offers
 * those. */
#import <KELP/KELPCore.h>

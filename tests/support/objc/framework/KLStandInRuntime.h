/* What the tests' own Objective-C code uses to look into the stand-in run
 * time; not part of the framework's names, so generated code never sees it. */
#import <KELP/KELPCore.h>

/* The attributes a factory dictionary's entry stands for: the entry (an
 * NSInvocation from +KL_invocationForSelector:) is invoked and its result
 * returned. nil when the entry is not such an invocation, its method does not
 * return an object or what it returns is not an array, so a wrong entry shows
 * as a missing list instead of a crash. The class the list belongs to is
 * [entry target]. */
NSArray *KLStandInAttributesFromFactoryEntry(id entry);

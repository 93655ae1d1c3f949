/* Definitions of the stand-in run time declared in KELP/KELPCore.h and of the
 * tests' helper declared in KLStandInRuntime.h. Written for manual reference
 * counting, since the gcc run time has no automatic reference counting; what
 * is made here lives as long as the process, so nothing is released. */
#import "KLStandInRuntime.h"

static NSMutableDictionary *KLStandInSharedCache = nil;

@implementation KLAttributeCacheManager

/* The run time calls +initialize once, before the class's first message and
 * under its own lock, which makes the one cache without a lock of ours. */
+ (void)initialize {
    if (self == [KLAttributeCacheManager class]) {
        KLStandInSharedCache = [[NSMutableDictionary alloc] init];
    }
}

+ (id<KLStandInAttributeCache>)attributeCache {
    /* NSMutableDictionary answers both messages of the protocol without
     * declaring it. */
    return (id<KLStandInAttributeCache>)KLStandInSharedCache;
}

@end

@implementation NSObject (KLStandInAttributes)

+ (NSInvocation *)KL_invocationForSelector:(SEL)selector {
    if (![self respondsToSelector:selector]) {
        [NSException raise:NSInvalidArgumentException
                    format:@"%@ has no class method +%@", NSStringFromClass(self), NSStringFromSelector(selector)];
    }
    NSInvocation *invocation = [NSInvocation invocationWithMethodSignature:[self methodSignatureForSelector:selector]];
    [invocation setTarget:self];
    [invocation setSelector:selector];
    return invocation;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForIvars {
    return nil;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForProperties {
    return nil;
}

+ (NSMutableDictionary *)KL_attributesFactoriesForMethods {
    return nil;
}

@end

NSArray *KLStandInAttributesFromFactoryEntry(id entry) {
    if (![entry isKindOfClass:[NSInvocation class]]) {
        return nil;
    }
    NSInvocation *invocation = entry;
    /* Invoking a method that returns no object and reading the result as one
     * would read garbage: '@' is the type encoding of an object. */
    if ([[invocation methodSignature] methodReturnType][0] != '@') {
        return nil;
    }
    [invocation invoke];
    id result = nil;
    [invocation getReturnValue:&result];
    return [result isKindOfClass:[NSArray class]] ? result : nil;
}

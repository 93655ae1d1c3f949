#import <KELP/NSObject+KLAttributesInternal.h>

#import "Foo+KLAttributes.m"

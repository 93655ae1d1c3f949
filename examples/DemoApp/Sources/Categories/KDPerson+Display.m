//
//  KDPerson+Display.m
//  DemoApp
//

#import "KDPerson+Display.h"

@implementation KDPerson (Display)

- (NSString *)displayName {
    return [NSString stringWithFormat:@"%@ (%ld)", self.name, (long)self.age];
}

- (NSString *)localizedTitle {
    return self.name.length > 0 ? self.name : NSLocalizedString(@"Unknown", @"placeholder, shown when empty");
}

@end

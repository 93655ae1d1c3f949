//
//  KDPerson+Display.h
//  DemoApp
//

#import "KDPerson.h"

// A category cannot hold instance variables and gets no synthesized accessors, so the read-only
// localizedTitle needs a getter written by hand.
@interface KDPerson(Display)

KL_ATTRIBUTE(DisplayNameAttribute, format = @"%@ (%ld)", arguments = @[@"name", @"age"])
- (NSString *)displayName;

KL_ATTRIBUTE(LocalizedAttribute, table = @"Display", fallback = NSLocalizedString(@"Unknown", @"placeholder, shown when empty"))
@property (nonatomic, readonly) NSString *localizedTitle;

@end

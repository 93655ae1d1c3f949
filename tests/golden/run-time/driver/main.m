// Asks the generated code, as an app would at run time, for the attributes
// of each class's elements, and prints what it answers: one line per factory
// map (its keys in order, each with the attributes of its entry), and one per
// class attribute list.
#import <Foundation/Foundation.h>
#import "KLStandInRuntime.h"
#import "RTBase.h"
#import "RTDerived.h"
#import "RTPerson.h"
#import "RTCompany.h"
#import "RTTeam.h"
#import "RTHeaderOnly.h"

// The list creator every annotated class's category adds.
@interface NSObject (RTClassAttributes)
+ (NSArray *)KL_attributesForClass;
@end

static void printMap(const char *label, NSDictionary *map) {
    NSMutableString *line = [NSMutableString stringWithFormat:@"%s:", label];
    NSArray *keys = [[map allKeys] sortedArrayUsingSelector:@selector(compare:)];
    for (NSString *key in keys) {
        NSArray *attributes = KLStandInAttributesFromFactoryEntry([map objectForKey:key]);
        [line appendFormat:@" %@=[%@]", key, [attributes componentsJoinedByString:@", "]];
    }
    if (map == nil) [line appendString:@" none"];
    printf("%s\n", [line UTF8String]);
}

static void printClass(const char *label, NSArray *attributes) {
    printf("%s: [%s]\n", label, [[attributes componentsJoinedByString:@", "] UTF8String]);
}

int main(void) {
    @autoreleasepool {
        // The subclass first: its map must not become its superclass's.
        printMap("RTDerived properties", [RTDerived KL_attributesFactoriesForProperties]);
        printMap("RTBase properties", [RTBase KL_attributesFactoriesForProperties]);
        printMap("RTDerived properties again", [RTDerived KL_attributesFactoriesForProperties]);
        printMap("RTBase ivars", [RTBase KL_attributesFactoriesForIvars]);
        printMap("RTBase methods", [RTBase KL_attributesFactoriesForMethods]);
        printMap("RTDerived ivars", [RTDerived KL_attributesFactoriesForIvars]);
        // A class and its protocol declaring one property: one entry.
        printMap("RTPerson properties", [RTPerson KL_attributesFactoriesForProperties]);
        // Two classes adopting one protocol: each its own map.
        printMap("RTCompany properties", [RTCompany KL_attributesFactoriesForProperties]);
        printMap("RTTeam properties", [RTTeam KL_attributesFactoriesForProperties]);
        printMap("RTCompany properties again", [RTCompany KL_attributesFactoriesForProperties]);
        printMap("RTHeaderOnly properties", [RTHeaderOnly KL_attributesFactoriesForProperties]);
        printClass("RTHeaderOnly class", [RTHeaderOnly KL_attributesForClass]);
    }
    return 0;
}

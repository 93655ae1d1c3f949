/* A file header comment
   over several lines */
// KL_ATTRIBUTE(CommentedOut)
#include <stdio.h>
#import "A.h" // trailing
static NSString * const kKey = @"a \"quoted\" key // not a comment";
static char quote = '"';
@interface Quoted : NSObject
/* KL_ATTRIBUTE(AlsoCommented) */
KL_ATTRIBUTE(TextAttribute, text = @"/* not a comment */", other = @"[{(")
@property (nonatomic) char c;
@end

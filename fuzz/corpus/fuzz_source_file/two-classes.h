/* Puts two classes and a protocol in a row, with one method under three annotations, two of them
   named B. */
KL_ATTRIBUTE(A)
@interface First : NSObject
@end
@interface Second : First <Storable>
KL_ATTRIBUTE(B, x = 1)
KL_ATTRIBUTE(B, y = 2)
KL_ATTRIBUTE(C)
- (void)second;
@end
@protocol Storable
KL_ATTRIBUTE(P)
- (void)store;
@end

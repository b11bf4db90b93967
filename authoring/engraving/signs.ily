% The signs of guitar technique. LilyPond's own bends and slides lose their way among chords and
% ties, so each sign here is a small drawing between two note heads on the same string.
% Lengths are in staff spaces, and heights count from the middle of the staff.

#(use-modules (srfi srfi-9))

#(define string-gap 1.5)
#(define top-string (* 2.5 string-gap))
#(define bend-reach 1.4)
#(define lane-width 1.9)
#(define arrow-length 0.85)
#(define pen 0.13)

% Where a note head lies. `peak` is the x at which its bend, if it has one, reaches its top;
% `side` is the side that its stem leaves free.
#(define-record-type <spot> (make-spot left right y peak side) spot?
   (left left-of) (right right-of) (y y-of) (peak peak-of) (side side-of))

#(define (middle-of spot) (/ (+ (left-of spot) (right-of spot)) 2))

% Bends end on one level, but for those of the first string, which would be too short to read.
#(define (bend-top spot) (max (+ top-string 1.8) (+ (y-of spot) 2.5)))

#(define (stroke . path) (make-path-stencil path pen 1 1 #f))

% Keeps whatever is stacked over or under `stencil` out of its box, and `margin` to either side.
#(define (with-margins stencil margin)
   (let ((across (interval-widen (ly:stencil-extent stencil X) margin)))
     (ly:stencil-outline stencil (make-filled-box-stencil across (ly:stencil-extent stencil Y)))))

#(define ((keeping-clear margin) grob)
   (let ((stencil (ly:grob-property grob 'stencil)))
     (ly:skylines-for-stencil (if (ly:stencil? stencil) (with-margins stencil margin) empty-stencil)
                              X)))

#(define (arrow-head x y direction)
   (let ((base (- y (* direction arrow-length))))
     (make-path-stencil `(moveto ,x ,y lineto ,(- x 0.32) ,base lineto ,(+ x 0.32) ,base closepath)
                        0 1 1 #t)))

#(define (arc x0 y0 x1 y1 side)
   (let ((rise (* side (min 0.8 (* 0.3 (- x1 x0)))))
         (inset (/ (- x1 x0) 4)))
     (define (handle x y lift) (list x (+ y rise (* side lift))))
     (make-path-stencil
      `(moveto ,x0 ,y0
        curveto ,@(handle (+ x0 inset) y0 0.12) ,@(handle (- x1 inset) y1 0.12) ,x1 ,y1
        curveto ,@(handle (- x1 inset) y1 -0.12) ,@(handle (+ x0 inset) y0 -0.12) ,x0 ,y0
        closepath)
      0 1 1 #t)))

#(define (caption grob lines size x y)
   (let* ((column (make-override-markup '(baseline-skip . 1.5) (make-center-column-markup lines)))
          (words (grob-interpret-markup grob (markup #:fontsize size #:bold column))))
     (ly:stencil-translate (ly:stencil-aligned-to (ly:stencil-aligned-to words X CENTER) Y DOWN)
                           (cons x y))))

% It claims room on both sides, lest a triplet's number be read as part of it.
#(define (bend-label grob x top amounts)
   (if (null? amounts)
       empty-stencil
       (with-margins (caption grob amounts -1.5 x (+ top 0.4)) 0.45)))

#(define (bend-tip grob spot amounts)
   (let ((x (peak-of spot)) (top (bend-top spot)))
     (ly:stencil-add (arrow-head x top UP) (bend-label grob x top amounts))))

% In the tablature. Each sign is a procedure of its grob and of the spots that it joins.

#(define ((bend . amounts) grob from to)
   (let* ((x0 (+ (right-of from) 0.1)) (y (+ (y-of from) 0.15))
          (x1 (peak-of to)) (y1 (- (bend-top to) arrow-length)))
     (ly:stencil-add
      (stroke 'moveto x0 y 'curveto (- x1 (* 0.1 (- x1 x0))) y x1 (+ y (* 0.3 (- y1 y))) x1 y1)
      (bend-tip grob to amounts))))

#(define ((pre-bend . amounts) grob from to)
   (let ((x (peak-of to)))
     (ly:stencil-add (stroke 'moveto x (+ (y-of to) 0.8) 'lineto x (- (bend-top to) 0.5))
                     (bend-tip grob to amounts))))

#(define ((hold) grob from to)
   (let ((width (- (peak-of to) (peak-of from))))
     (ly:stencil-translate
      (with-margins
       (ly:make-stencil `(dashed-line ,pen 0.4 0.4 ,width 0 0) (cons 0 width) (cons 0 pen)) 0)
      (cons (peak-of from) (bend-top to)))))

#(define ((release . amounts) grob from to)
   (let* ((x0 (+ (peak-of from) 0.15)) (x1 (middle-of to)) (top (bend-top to))
          (tip (+ (y-of to) 0.8)) (y1 (+ tip arrow-length)))
     (ly:stencil-add
      (stroke 'moveto x0 top 'curveto (- x1 (* 0.3 (- x1 x0))) top x1 (/ (+ top y1) 2) x1 y1)
      (arrow-head x1 tip DOWN)
      (bend-label grob x1 top amounts))))

#(define ((tie) grob from to)
   (let ((y (+ (y-of to) 0.3)))
     (arc (+ (right-of from) 0.1) y (- (left-of to) 0.1) y UP)))

#(define ((slur . letters) grob from to)
   (let ((x0 (middle-of from)) (x1 (middle-of to)) (y (+ (y-of to) 0.85)))
     (ly:stencil-add
      (arc (+ x0 0.15) y (- x1 0.15) y UP)
      (caption grob letters -4 (/ (+ x0 x1) 2) (max (+ top-string 0.5) (+ y 0.95))))))

% Its letter clears whatever the first string holds.
#(define ((inner-slur letter) grob from to)
   (ly:stencil-add
    ((tie) grob from to)
    (caption grob (list letter) -4 (/ (+ (middle-of from) (middle-of to)) 2) (+ top-string 1.2))))

#(define ((slide direction) grob from to)
   (let* ((x1 (- (left-of to) 0.2)) (x0 (max (+ (right-of from) 0.2) (- x1 5)))
          (y (y-of to)) (rise (* direction 0.45)))
     (stroke 'moveto x0 (- y rise) 'lineto x1 (+ y rise))))

% On the staff.

#(define ((pointed-slur) grob from to)
   (let* ((side (max (side-of from) (side-of to))) (x0 (peak-of from)) (x1 (peak-of to))
          (y0 (+ (y-of from) (* side 0.65))) (y1 (+ (y-of to) (* side 0.8)))
          (over-accidental? (> (- (right-of to) (left-of to)) 2))
          (apex (* side (+ (max (* side y0) (* side y1)) (if over-accidental? 1.6 0.9)))))
     (stroke 'moveto x0 y0 'lineto (/ (+ x0 x1) 2) apex 'lineto x1 y1)))

#(define ((curl) grob from to)
   (let ((x (+ (right-of to) 0.2)) (y (+ (y-of to) 0.15)))
     (stroke 'moveto x y 'curveto (+ x 0.5) y (+ x 0.75) (+ y 0.4) (+ x 0.8) (+ y 1.1))))

#(define ((glide) grob from to)
   (let ((x0 (+ (right-of from) 0.25)) (x1 (- (left-of to) 0.25)))
     (if (< (+ x0 0.3) x1)
         (stroke 'moveto x0 (y-of from) 'lineto x1 (y-of to))
         empty-stencil)))

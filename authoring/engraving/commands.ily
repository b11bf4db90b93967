% The commands in which the compiler writes its music, and the engraver that hangs signs on notes.

#(for-each (lambda (name) (set-object-property! name 'music-type? scheme?))
           '(links marks reach lane))

#(define (note-property head name default) (ly:event-property (event-cause head) name default))

#(define (with-property note name value) (ly:music-set-property! note name value) note)

#(define (with-another note name value)
   (with-property note name (cons value (ly:music-property note name))))

% A note of the staff, and the string that it is played on.
on = #(define-music-function (string note) (index? ly:music?)
        (with-property note 'string-number string))

% A number in the tablature, whose pitch only puts it on its line.
fret = #(define-music-function (string text) (index? markup?)
          (make-music 'NoteEvent 'pitch (ly:make-pitch 0 (- 7 (* 2 string)))
                      'duration (ly:make-duration 2) 'string-number string 'text text))

% A sign that comes from the note before on the same string, at least `room` away.
linked = #(define-music-function (room sign note) (number? procedure? ly:music?)
            (with-another note 'links (cons room sign)))

% A sign on the note alone.
marked = #(define-music-function (sign note) (procedure? ly:music?)
            (with-another note 'marks sign))

% A note whose arrow stands beside those of `lane` other strings.
inLane = #(define-music-function (lane note) (index? ly:music?) (with-property note 'lane lane))

% A note whose bend peaks to its right.
reaching = #(define-music-function (note) (ly:music?)
              (let ((reach (+ bend-reach (* lane-width (ly:music-property note 'lane 0)))))
                #{ \tweak extra-spacing-width #(cons -0.25 (+ reach 0.6))
                   #(with-property note 'reach #t) #}))

#(define (head-spot head spanner)
   (let* ((system (ly:grob-system spanner))
          (origin (ly:grob-relative-coordinate spanner system X))
          (extent (lambda (grob) (coord-translate (ly:grob-extent grob system X) (- origin))))
          (across (extent head))
          (accidental (ly:grob-object head 'accidental-grob #f)))
     (make-spot (min (car across) (car (extent (or accidental head))))
                (cdr across)
                (* (ly:grob-staff-position head) (ly:staff-symbol-staff-space head) 1/2)
                (+ (if (note-property head 'reach #f)
                       (+ (cdr across) bend-reach)
                       (interval-center across))
                   (* lane-width (note-property head 'lane 0)))
                (- (ly:grob-property (ly:grob-object head 'stem) 'direction)))))

#(define (just-before spot)
   (let ((x (- (left-of spot) 1.2))) (make-spot x x (y-of spot) x (side-of spot))))

% For an excerpt that begins in the middle of a tie or a slur.
#(define ((from-nowhere sign) grob from to) (sign grob (just-before to) to))

% A sign that crosses a line break is drawn on the new line only.
#(define ((sign-stencil sign) spanner)
   (let ((left (ly:spanner-bound spanner LEFT)) (right (ly:spanner-bound spanner RIGHT)))
     (define (head? grob) (grob::has-interface grob 'note-head-interface))
     (if (head? right)
         (let ((to (head-spot right spanner)))
           (sign spanner (if (head? left) (head-spot left spanner) (just-before to)) to))
         empty-stencil)))

#(define (Sign_engraver context)
   (let ((last-heads (make-vector 7 #f)))
     (define (join engraver from to room sign)
       (let ((spanner (ly:engraver-make-grob engraver 'BendAfter to)))
         (ly:spanner-set-bound! spanner LEFT from)
         (ly:spanner-set-bound! spanner RIGHT to)
         (ly:grob-set-property! spanner 'stencil (sign-stencil sign))
         (when (positive? room)
           (ly:grob-set-property! spanner 'minimum-length room)
           (ly:grob-set-property! spanner 'minimum-length-after-break 0)
           (ly:grob-set-property! spanner 'springs-and-rods ly:spanner::set-spacing-rods))))
     (make-engraver
      (acknowledgers
       ((note-head-interface engraver head source)
        (let* ((string (note-property head 'string-number 0))
               (before (vector-ref last-heads string)))
          (for-each (lambda (link)
                      (if before
                          (join engraver before head (car link) (cdr link))
                          (join engraver head head 0 (from-nowhere (cdr link)))))
                    (note-property head 'links '()))
          (for-each (lambda (sign) (join engraver head head 0 sign))
                    (note-property head 'marks '()))
          (vector-set! last-heads string head)))))))

% Text whose flats and sharps come from the music font.
#(define (with-accidentals text)
   (define (accidental glyph lift)
     (markup #:pad-x 0.14 #:raise lift #:fontsize -2 #:normal-text #:musicglyph glyph))
   (make-concat-markup
    (map (lambda (letter)
           (case letter
             ((#\x266d) (accidental "accidentals.flat" 0.45))
             ((#\x266f) (accidental "accidentals.sharp" 0.85))
             (else (string letter))))
         (string->list text))))

% A chord symbol that lasts `ticks` 96ths. The numeral and the remark may be empty.
chord = #(define-music-function (ticks name numeral remark) (index? string? string? string?)
           #{ \once \override ChordName.text = \markup \line {
                \bold #(with-accidentals name)
                \with-color #red \fontsize #-1 \typewriter \bold #(with-accidentals numeral)
                \with-color #red \fontsize #-1.5 \bold #(with-accidentals remark)
              }
              c $(ly:make-duration 0 0 ticks 96) #})

% Beams never cross a beat, so that swung pairs and triplets can be told at a glance.
fourFour = { \time 4/4 \set Timing.beamExceptions = #'() }
twelveEight = \time 12/8

fingers = #(define-event-function (digits) (list?)
             #{ _\markup \with-color #red \bold \fontsize #-3.5
                  \override #'(baseline-skip . 1.35) \center-column #digits #})

slash = \once \override Rest.stencil =
  #(make-path-stencil '(moveto 0 -1 lineto 0.45 -1 lineto 1.85 1 lineto 1.4 1 closepath) 0 1 1 #t)

% A wavy line that begins `delay` after its note, and ends no sooner than `room` after it.
vibrato = #(define-event-function (delay room) (number? number?)
             #{ -\tweak bound-details.left.padding #delay -\tweak minimum-length #room
                \startTrillSpan #})

sustained = #(define-event-function (text) (string?)
               #{ -\tweak bound-details.left.text \markup \concat { #text \hspace #0.4 }
                  \startTextSpan #})

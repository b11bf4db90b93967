% Tablature is a plain staff of six lines whose note heads are numbers. The compiler knows every
% string and fret, so LilyPond's own, which would work them out again, is not used.

#(define digit-axis 0.65)
#(define stem-foot (- (+ top-string 2.4)))

% A fret number, on a patch of paper that breaks its line. Long numbers are set narrower.
#(define (fret-stencil head)
   (let* ((text (note-property head 'text ""))
          (long? (and (string? text) (> (string-length text) 1)))
          (squeeze (cons (if long? 0.86 1) 1))
          (digits (grob-interpret-markup head (markup #:scale squeeze #:bold text)))
          (height (* 0.8 (magstep (ly:grob-property head 'font-size))))
          (number (ly:stencil-translate-axis (ly:stencil-aligned-to digits X CENTER) (- height) Y))
          (across (ly:stencil-extent number X)))
     (if (interval-sane? across)
         (ly:make-stencil
          (ly:stencil-expr
           (ly:stencil-add
            (stencil-with-color (make-filled-box-stencil (interval-widen across 0.12) '(-0.6 . 0.6))
                                white)
            number))
          across (cons (- height) height))
         (ly:make-stencil "" '(-0.1 . 0.1) '(-0.1 . 0.1)))))

% The number of a note that is not picked again.
#(define-markup-command (tied layout props number) (string?)
   (let ((bracket (lambda (text) (markup #:raise 0.2 #:fontsize -2 #:medium text))))
     (interpret-markup layout props
                       (markup #:scale '(0.86 . 1) #:concat ((bracket "(") number (bracket ")"))))))

#(define (stem-heads stem) (ly:grob-array->list (ly:grob-object stem 'note-heads)))

% In half gaps between strings, as LilyPond counts them.
#(define (stem-start stem) (- (apply min (map ly:grob-staff-position (stem-heads stem))) 1.15))

#(define (oval stem)
   (let* ((heads (stem-heads stem))
          (heights (map (lambda (head) (* (ly:grob-staff-position head) string-gap 1/2)) heads))
          (radii (map (lambda (head) (cdr (ly:grob-property head 'X-extent))) heads))
          (x (+ 0.45 (apply max radii)))
          (top (apply max heights)) (bottom (apply min heights)))
     (define (cap x y lift) `(curveto ,x ,(+ y lift) ,(- x) ,(+ y lift) ,(- x) ,y))
     (apply stroke `(moveto ,x ,top ,@(cap x top 1.35) lineto ,(- x) ,bottom
                     ,@(cap (- x) bottom -1.35) lineto ,x ,(- top 0.01)))))

% The rhythm of tablature: a stem, a ring around half and whole notes, and one dot for a chord.
#(define (rhythm-stencil stem)
   (if (null? (ly:grob-object stem 'note-heads))
       empty-stencil
       (let* ((duration (note-property (car (stem-heads stem)) 'duration #f))
              (log (ly:duration-log duration))
              (start (- (* (stem-start stem) string-gap 1/2) (if (< log 2) 0.15 0)))
              (dot (ly:font-get-glyph (ly:grob-default-font stem) "dots.dot"))
              (flag? (ly:grob? (ly:grob-object stem 'flag)))
              (dot-place (if (zero? log)
                             (cons 1.9 (+ start 1.7))
                             (cons (if flag? 1.3 0.55) (+ stem-foot (if (< log 3) 0.7 1.4))))))
         (ly:stencil-add
          (if (> log 0)
              (make-filled-box-stencil '(-0.06 . 0.06) (cons stem-foot start))
              empty-stencil)
          (if (< log 2) (oval stem) empty-stencil)
          (if (> (ly:duration-dot-count duration) 0)
              (ly:stencil-translate dot dot-place)
              empty-stencil)))))

#(define (tab-clef grob)
   (ly:stencil-aligned-to
    (grob-interpret-markup grob #{ \markup \with-color #grey \bold \fontsize #-1
                                     \override #'(baseline-skip . 2.1) \center-column { T A B } #})
    Y CENTER))

tablature = \with {
  \remove Accidental_engraver
  \remove Key_engraver
  \remove Time_signature_engraver
  \remove Ledger_line_engraver
  clefGlyph = "clefs.tab"
  clefPosition = 0
  middleCPosition = 0
  middleCClefPosition = 0
  \override Clef.stencil = #tab-clef
  \override StaffSymbol.line-count = 6
  \override StaffSymbol.staff-space = #string-gap
  \override StaffSymbol.color = #grey
  \override StaffSymbol.thickness = 0.9
  \override NoteHead.stencil = #fret-stencil
  \override NoteHead.font-size = -1.7
  \override NoteHead.font-encoding = #'latin1
  \override NoteHead.X-offset = #digit-axis
  \override NoteHead.stem-attachment = #'(0 . 0)
  \override NoteHead.extra-spacing-width = #'(-0.25 . 0.25)
  \override NoteHead.extra-spacing-height = #'(-8 . 8)
  \override Stem.direction = #DOWN
  \override Stem.X-offset = #digit-axis
  \override TextScript.self-alignment-X = #CENTER
  \override TextScript.parent-alignment-X = #CENTER
  \override TextScript.staff-padding = 1.25
  \override TextScript.outside-staff-padding = 0.3
  \override TextScript.outside-staff-horizontal-padding = 0
  \override TextSpanner.font-shape = #'upright
  \override TextSpanner.font-size = -3.5
  \override TextSpanner.dash-period = 1
  \override TextSpanner.dash-fraction = 0.4
  \override TextSpanner.to-barline = ##t
  \override TextSpanner.bound-details.right.attach-dir = #LEFT
  \override TextSpanner.bound-details.right.padding = 1.3
  \override TextSpanner.bound-details.left.stencil-align-dir-y = #-0.4
  \override TextSpanner.bound-details.left-broken.attach-dir = #RIGHT
  \override TrillSpanner.bound-details.left.text = ##f
  \override TrillSpanner.bound-details.left.attach-dir = #LEFT
  \override TrillSpanner.bound-details.left-broken.padding = 0
  \override TrillSpanner.bound-details.right.padding = 0.1
  \override TrillSpanner.to-barline = ##t
  \override TrillSpanner.staff-padding = 0.7
  \override TrillSpanner.font-size = -1.5
  \override TrillSpanner.padding = 0.3
  \override TrillSpanner.outside-staff-padding = 0.35
  \override TrillSpanner.springs-and-rods = #ly:spanner::set-spacing-rods
}

% Under a staff, which shows the rhythm.
bareTablature = \with {
  \tablature
  autoBeaming = ##f
  \omit Stem \omit Flag \omit Dots \omit Rest \omit TupletNumber \omit TupletBracket
  \override Stem.Y-extent = ##f
}

% On its own. Every stem ends on one level, so that the rhythm reads as a row.
rhythmTablature = \with {
  \tablature
  \omit Clef
  \override Stem.stencil = #rhythm-stencil
  \override Stem.vertical-skylines = #grob::always-vertical-skylines-from-stencil
  \override Stem.thickness = 1.2
  \override Stem.stem-begin-position =
    #(lambda (stem) (if (null? (ly:grob-object stem 'note-heads)) 0 (stem-start stem)))
  \override Stem.length =
    #(lambda (stem) (- (ly:grob-property stem 'stem-begin-position) (/ stem-foot string-gap 1/2)))
  \override Beam.positions = #(let ((foot (/ (+ stem-foot 0.2) string-gap))) (cons foot foot))
  \override Beam.beam-thickness = 0.24
  \override Beam.length-fraction = 0.5
  \override Flag.font-size = -5
  \override Dots.stencil =
    #(lambda (dots) (and (grob::has-interface (ly:grob-parent dots Y) 'rest-interface)
                         (ly:dots::print dots)))
  \override TupletBracket.direction = #DOWN
  \override TupletBracket.padding = 1.2
  \override Script.direction = #UP
  \override Script.staff-padding = ##f
  \override Script.padding = 0.65
  \override Script.font-size = -1.5
  \override Script.quantize-position = ##t
  \override NoteHead.extra-spacing-width =
    #(lambda (head) (symmetric-interval (if (< (ly:grob-property head 'duration-log) 2) 0.9 0.35)))
}

% For the score around it.
tablatureAlone = \with {
  \omit BarNumber
  \override SystemStartBar.collapse-height = 1
}

% The fingers of a line stand in one row: under its stems, or under the numbers of its triplets.
highFingers = \override TextScript.staff-padding = 2.75
lowFingers = \override TextScript.staff-padding = 3.8

graceFrets = {
  \once \override NoteHead.font-size = -4.5
  \once \omit Stem
  \once \omit Flag
}

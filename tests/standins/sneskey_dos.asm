; Stands in for SNESKey (DOS): a .COM image (no "MZ" header, so DOS runs it as
; .COM whatever its name, e.g. SNESKEY.EXE). It writes SNESKEY.LOG beside
; itself, CR LF lines:
;   TAIL=<its command tail>
;   CWD=<current drive and folder>
;   PROFILE=OPENED|FAILED        the first word of the tail, opened
;   PROGRAM=<ProgPath>           the program the profile names
;   PROGRAMOPEN=OPENED|FAILED
;   EXEC=<code>|FAILED           only when the tail holds "/a EXEC": the
;                                program run with the tail " /C EXIT"
;   END
; Build: nasm -f bin -o SNESKEY.EXE sneskey_dos.asm
        org 100h
        cpu 8086

start:
        ; A .COM image owns all memory: give back what it does not use, so
        ; that it can run the profile's program.
        mov ah, 4Ah
        mov bx, 1000h                   ; 64 KiB
        int 21h

        call make_log_name
        mov ah, 3Ch                     ; create the log
        xor cx, cx
        mov dx, logname
        int 21h
        jc quit
        mov [hlog], ax

        ; TAIL=
        mov si, s_tail
        call put_z
        mov cl, [80h]
        xor ch, ch
        mov dx, 81h
        call put_n
        call put_crlf

        ; CWD=
        mov si, s_cwd
        call put_z
        mov ah, 19h
        int 21h
        add al, 'A'
        mov [drivetext], al
        mov si, drivetext
        call put_z
        mov ah, 47h
        xor dl, dl
        mov si, curdir
        int 21h
        mov si, curdir
        call put_z
        call put_crlf

        ; The profile: the first word of the tail.
        mov si, 81h
.skip:  lodsb
        cmp al, ' '
        je .skip
        cmp al, 9
        je .skip
        dec si
        mov di, profname
.word:  lodsb
        cmp al, ' '
        je .wend
        cmp al, 9
        je .wend
        cmp al, 13
        je .wend
        stosb
        jmp .word
.wend:  xor al, al
        stosb

        mov si, s_profile
        call put_z
        mov ax, 3D00h
        mov dx, profname
        int 21h
        jc .pfail
        mov bx, ax
        mov ah, 3Fh
        mov cx, BUFSIZE - 1
        mov dx, buffer
        int 21h
        jnc .read
        xor ax, ax
.read:  mov di, buffer
        add di, ax
        mov byte [di], 0
        mov ah, 3Eh
        int 21h
        mov si, s_opened
        call put_z
        call put_crlf
        call program_line
        jmp finish
.pfail: mov si, s_failed
        call put_z
        call put_crlf

finish:
        mov si, s_end
        call put_z
        call put_crlf
        mov ah, 3Eh
        mov bx, [hlog]
        int 21h
quit:   mov ax, 4C00h
        int 21h

; Finds "ProgPath = " in the profile, logs the path and whether it opens.
program_line:
        mov si, buffer
.look:  cmp byte [si], 0
        je .none
        push si
        mov di, s_progkey
        mov cx, PROGKEY_LEN
.cmp:   mov al, [si]
        cmp al, [di]
        jne .next
        inc si
        inc di
        loop .cmp
        pop ax                          ; found: si is after the key
        jmp .found
.next:  pop si
        inc si
        jmp .look
.none:  ret
.found: mov di, progname
.copy:  lodsb
        cmp al, 13
        je .cend
        cmp al, 10
        je .cend
        or al, al
        jz .cend
        stosb
        jmp .copy
.cend:  xor al, al
        stosb
        mov si, s_program
        call put_z
        mov si, progname
        call put_z
        call put_crlf
        mov si, s_progopen
        call put_z
        mov ax, 3D00h
        mov dx, progname
        int 21h
        jc .ofail
        mov bx, ax
        mov ah, 3Eh
        int 21h
        mov si, s_opened
        call put_z
        call put_crlf
        call maybe_exec
        ret
.ofail: mov si, s_failed
        call put_z
        call put_crlf
        ret

; Runs the program when the tail asks for it ("EXEC" anywhere in it).
maybe_exec:
        mov si, 81h
.scan:  cmp byte [si], 13
        je .no
        cmp word [si], 'EX'
        jne .on
        cmp word [si + 2], 'EC'
        je .run
.on:    inc si
        jmp .scan
.no:    ret
.run:   mov si, s_exec
        call put_z
        mov [param + 4], cs
        mov [param + 8], cs
        mov [param + 12], cs
        mov [savesp], sp
        mov ax, 4B00h
        mov dx, progname
        mov bx, param
        int 21h
        ; Registers other than CS:IP are not kept across EXEC.
        mov cx, cs
        mov ds, cx
        mov es, cx
        cli
        mov ss, cx
        mov sp, [savesp]
        sti
        jc .efail
        mov ah, 4Dh
        int 21h
        add al, '0'
        mov [drivetext], al
        mov byte [drivetext + 1], 0
        mov si, drivetext
        call put_z
        call put_crlf
        ret
.efail: mov si, s_failed
        call put_z
        call put_crlf
        ret

; logname = the folder of this program (from its environment) + SNESKEY.LOG
make_log_name:
        push ds
        mov ds, [2Ch]
        xor si, si
.env:   cmp word [si], 0
        je .path
        inc si
        jmp .env
.path:  add si, 4                       ; the two zeros and the string count
        mov di, logname
        mov bx, di
.copy:  lodsb
        mov [es:di], al
        inc di
        cmp al, '\'
        jne .notsep
        mov bx, di                      ; just after the last backslash
.notsep:
        or al, al
        jnz .copy
        pop ds
        mov di, bx
        mov si, s_logfile
.name:  lodsb
        stosb
        or al, al
        jnz .name
        ret

; Writes the ASCIIZ text at si to the log.
put_z:  mov dx, si
        xor cx, cx
.len:   lodsb
        or al, al
        jz put_n
        inc cx
        jmp .len
; Writes cx bytes at dx to the log.
put_n:  mov ah, 40h
        mov bx, [hlog]
        int 21h
        ret
put_crlf:
        mov dx, s_crlf
        mov cx, 2
        jmp put_n

s_tail     db 'TAIL=', 0
s_cwd      db 'CWD=', 0
s_profile  db 'PROFILE=', 0
s_program  db 'PROGRAM=', 0
s_progopen db 'PROGRAMOPEN=', 0
s_exec     db 'EXEC=', 0
s_end      db 'END', 0
s_opened   db 'OPENED', 0
s_failed   db 'FAILED', 0
s_crlf     db 13, 10
s_logfile  db 'SNESKEY.LOG', 0
s_progkey  db 'ProgPath = '
PROGKEY_LEN equ $ - s_progkey
drivetext  db 'C:\', 0
exectail   db 8, ' /C EXIT', 13
; EXEC parameter block: environment (0 = a copy of ours), command tail,
; two FCBs.
param      dw 0
           dw exectail, 0
           dw fcb, 0
           dw fcb, 0
fcb        times 16 db 0

BUFSIZE equ 4096
section .bss
hlog      resw 1
savesp    resw 1
curdir       resb 68
logname   resb 160
profname  resb 130
progname  resb 130
buffer    resb BUFSIZE

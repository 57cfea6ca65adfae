; Stands in for a DOS game that reads the keyboard: a .COM image that writes
; KEYS.TXT in the current folder, first "TAIL=<its command tail>" and CR LF,
; then the character of every key it reads, each as it comes. The file is
; closed after every write, so the host sees it at once. "x" ends the program
; with exit code 3.
; Build: nasm -f bin -o KEYLOG.COM keylog_dos.asm
        org 100h
        cpu 8086

start:
        mov ah, 3Ch                     ; create KEYS.TXT
        xor cx, cx
        mov dx, filename
        int 21h
        jc failed
        mov bx, ax
        mov ah, 40h
        mov cx, TAIL_LEN
        mov dx, s_tail
        int 21h
        mov ah, 40h
        mov cl, [80h]
        xor ch, ch
        mov dx, 81h
        int 21h
        mov ah, 40h
        mov cx, 2
        mov dx, s_crlf
        int 21h
        mov ah, 3Eh
        int 21h

next_key:
        xor ah, ah                      ; BIOS: wait for a key
        int 16h
        mov [char], al
        mov ax, 3D01h                   ; open for writing
        mov dx, filename
        int 21h
        jc failed
        mov bx, ax
        mov ax, 4202h                   ; to its end
        xor cx, cx
        xor dx, dx
        int 21h
        mov ah, 40h
        mov cx, 1
        mov dx, char
        int 21h
        mov ah, 3Eh
        int 21h
        cmp byte [char], 'x'
        jne next_key
        mov ax, 4C03h
        int 21h

failed: mov ax, 4C01h
        int 21h

filename db 'KEYS.TXT', 0
s_tail   db 'TAIL='
TAIL_LEN equ $ - s_tail
s_crlf   db 13, 10
char     db 0

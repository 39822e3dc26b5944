# bash completion for skyhop: commands, their options, and file or directory names where an
# option takes one.

_skyhop() {
    local cur prev words cword
    _init_completion || return

    local command="" i
    for ((i = 1; i < cword; i++)); do
        case "${words[i]}" in
            predict | open | lookup | map | serve | solar | home | station | score) command="${words[i]}"; break ;;
        esac
    done

    case "$prev" in
        --script | --chart | --png) _filedir; return ;;
        --station | --init | --from) _filedir -d; return ;;
        --as) COMPREPLY=($(compgen -W "call locator country" -- "$cur")); return ;;
        --show) COMPREPLY=($(compgen -W "best-band muf bands-open pr reliability snr" -- "$cur")); return ;;
        --engine) COMPREPLY=($(compgen -W "classic itu" -- "$cur")); return ;;
        --mode) COMPREPLY=($(compgen -W "CW SSB AM RTTY PSK31 FT8 FT4 WSPR" -- "$cur")); return ;;
        --noise) COMPREPLY=($(compgen -W "city residential rural quiet" -- "$cur")); return ;;
        --band) COMPREPLY=($(compgen -W "1 2 3 4 5 6 7 8 80m 40m 30m 20m 17m 15m 12m 10m" -- "$cur")); return ;;
        --scale) COMPREPLY=($(compgen -W "1 2 3" -- "$cur")); return ;;
        --ssn) COMPREPLY=($(compgen -W "auto" -- "$cur")); return ;;
        --sort) COMPREPLY=($(compgen -W "distance name signal" -- "$cur")); return ;;
        --continent) COMPREPLY=($(compgen -W "AF AN AS EU NA OC SA" -- "$cur")); return ;;
        --to | --home | --date | --time | --utc | --step | --threads | --listen | --min-km | --cq-zone | --snr | --bandwidth | --min-reliability) return ;;
    esac

    local common="--station --help"
    local options
    case "$command" in
        predict) options="--to --as --home --long --date --time --utc --ssn --json --hours --local --csv --chart --explain --engine --freq --power --antennas --mode --snr --bandwidth --noise" ;;
        open) options="--date --time --utc --ssn --band --long --home --min-km --continent --cq-zone --sort --hours --local --json --csv --engine --mode --snr --bandwidth --noise --min-reliability --threads" ;;
        lookup) options="--as --home --date --utc --ssn --json" ;;
        map) options="--date --time --utc --long --home --ssn --show --band --step --png --scale --csv --json --hours --threads --engine --mode --snr --bandwidth --noise --min-reliability" ;;
        home) options="" ;;
        station)
            if [[ $cword -eq $((i + 1)) ]]; then
                COMPREPLY=($(compgen -W "set $common" -- "$cur"))
            elif [[ $cword -eq $((i + 2)) && "${words[i + 1]}" == set ]]; then
                local names="ssn redraw power min-elevation" band side field
                for band in 80m 40m 30m 20m 17m 15m 12m 10m; do
                    for side in tx rx; do
                        for field in height pol gain; do names+=" $band.$side.$field"; done
                    done
                done
                COMPREPLY=($(compgen -W "$names" -- "$cur"))
            fi
            return ;;
        serve) options="--listen --cors" ;;
        score)
            if [[ "$cur" == -* ]]; then
                COMPREPLY=($(compgen -W "--engine --json $common" -- "$cur"))
            else
                _filedir -d
            fi
            return ;;
        solar)
            if [[ $cword -eq $((i + 1)) ]]; then
                COMPREPLY=($(compgen -W "import" -- "$cur"))
            else
                _filedir
            fi
            return ;;
        *)
            if [[ "$cur" == -* ]]; then
                COMPREPLY=($(compgen -W "--script --init --from --station --version --help" -- "$cur"))
            else
                COMPREPLY=($(compgen -W "predict open lookup map home station serve solar score" -- "$cur"))
            fi
            return ;;
    esac
    COMPREPLY=($(compgen -W "$options $common" -- "$cur"))
}
complete -F _skyhop skyhop

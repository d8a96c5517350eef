// The main routine of telvo32. For now it only opens and closes the database environment.
int main() {
    return 0;
}
